object F: TForm
  object M: TPopupMenu
    object N1: TMenuItem
      object N1: TMenuItem
      end
    end
  end
end
