object F: TForm
  object P1: TPanel
    object P1: TPanel
    end
  end
end
