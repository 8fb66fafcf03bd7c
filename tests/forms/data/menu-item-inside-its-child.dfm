object F: TForm
  object M: TPopupMenu
    object N1: TMenuItem
      object N2: TMenuItem
        object N1: TMenuItem
        end
      end
    end
  end
end
