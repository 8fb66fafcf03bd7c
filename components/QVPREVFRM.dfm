object qvPrevForm: TqvPrevForm
  Left = 201
  Top = 150
  ActiveControl = ScrollBox1
  BorderIcons = [biSystemMenu]
  Caption = 'qvPrevForm'
  ClientHeight = 521
  ClientWidth = 878
  Color = clBtnFace
  Font.Charset = SHIFTJIS_CHARSET
  Font.Color = clWindowText
  Font.Height = -12
  Font.Name = #65325#65331' '#65328#12468#12471#12483#12463
  Font.Style = []
  OldCreateOrder = False
  Position = poDefault
  Scaled = False
  OnCanResize = FormCanResize
  OnClose = FormClose
  OnCloseQuery = FormCloseQuery
  OnCreate = FormCreate
  OnDestroy = FormDestroy
  OnResize = FormResize
  OnShow = FormShow
  PixelsPerInch = 96
  TextHeight = 12
  object StatusBar: TStatusBar
    Left = 0
    Top = 495
    Width = 878
    Height = 26
    Anchors = []
    Panels = <
      item
        Width = 300
      end
      item
        Width = 50
      end>
    SimplePanel = False
  end
  object DisplayPanel: TPanel
    Left = 0
    Top = 54
    Width = 878
    Height = 441
    Align = alClient
    BevelOuter = bvNone
    TabOrder = 0
    object ScrollBox1: TScrollBox
      Left = 0
      Top = 0
      Width = 878
      Height = 441
      HorzScrollBar.Tracking = True
      VertScrollBar.Tracking = True
      Align = alClient
      AutoScroll = False
      BorderStyle = bsNone
      Color = clBtnFace
      ParentColor = False
      TabOrder = 0
      TabStop = True
      OnMouseWheel = ScrollBox1MouseWheel
      object Shape2: TShape
        Left = 296
        Top = 17
        Width = 292
        Height = 413
        Brush.Color = 7631988
        Enabled = False
        Pen.Color = clGray
        Pen.Style = psClear
        Visible = False
      end
      object Image1: TImage
        Left = 294
        Top = 15
        Width = 290
        Height = 411
        Stretch = True
        OnDragDrop = Image1DragDrop
        OnDragOver = Image1DragOver
        OnMouseDown = Image1MouseDown
      end
      object Shape1: TShape
        Left = 293
        Top = 14
        Width = 291
        Height = 412
        Brush.Style = bsClear
        Enabled = False
        Pen.Width = 0
        Visible = False
      end
    end
  end
  object CoolBar1: TCoolBar
    Left = 0
    Top = 0
    Width = 878
    Height = 54
    Bands = <>
    Color = clBtnFace
    ParentColor = False
    object PrintBtn: TSpeedButton
      Left = 5
      Top = 0
      Width = 80
      Height = 50
      Hint = #21360#21047
      Caption = #21360#21047' (&P)'
      Font.Charset = SHIFTJIS_CHARSET
      Font.Color = clWindowText
      Font.Height = -12
      Font.Name = #65325#65331' '#65328#12468#12471#12483#12463
      Font.Style = []
      Layout = blGlyphTop
      NumGlyphs = 2
      ParentFont = False
      Spacing = 2
      Transparent = False
      OnClick = PrintBtnClick
    end
    object PrinterSetBtn: TSpeedButton
      Left = 86
      Top = 0
      Width = 80
      Height = 50
      Hint = #12503#12522#12531#12479#12392#29992#32025#12398#35373#23450#20445#23384
      Caption = #12503#12522#12531#12479#35373#23450
      Font.Charset = SHIFTJIS_CHARSET
      Font.Color = clWindowText
      Font.Height = -12
      Font.Name = #65325#65331' '#65328#12468#12471#12483#12463
      Font.Style = []
      Layout = blGlyphTop
      NumGlyphs = 2
      ParentFont = False
      Spacing = 2
      Visible = False
      OnClick = PrinterSetBtnClick
    end
    object FirstPageBtn: TSpeedButton
      Left = 168
      Top = 0
      Width = 52
      Height = 50
      Hint = #20808#38957#38913
      Caption = #20808#38957#38913
      Font.Charset = SHIFTJIS_CHARSET
      Font.Color = clWindowText
      Font.Height = -12
      Font.Name = #65325#65331' '#65328#12468#12471#12483#12463
      Font.Style = []
      Layout = blGlyphTop
      NumGlyphs = 2
      ParentFont = False
      Spacing = 2
      OnClick = FirstPageBtnClick
    end
    object PriorPageBtn: TSpeedButton
      Left = 222
      Top = 0
      Width = 52
      Height = 50
      Hint = #21069#38913
      Caption = #21069#38913
      Font.Charset = SHIFTJIS_CHARSET
      Font.Color = clWindowText
      Font.Height = -12
      Font.Name = #65325#65331' '#65328#12468#12471#12483#12463
      Font.Style = []
      Layout = blGlyphTop
      NumGlyphs = 2
      ParentFont = False
      Spacing = 2
      OnClick = PriorPageBtnClick
    end
    object NextPageBtn: TSpeedButton
      Left = 276
      Top = 0
      Width = 52
      Height = 50
      Hint = #27425#38913
      Caption = #27425#38913
      Font.Charset = SHIFTJIS_CHARSET
      Font.Color = clWindowText
      Font.Height = -12
      Font.Name = #65325#65331' '#65328#12468#12471#12483#12463
      Font.Style = []
      Layout = blGlyphTop
      NumGlyphs = 2
      ParentFont = False
      Spacing = 2
      OnClick = NextPageBtnClick
    end
    object LastPageBtn: TSpeedButton
      Left = 329
      Top = 0
      Width = 52
      Height = 50
      Hint = #26368#32066#38913
      Caption = #26368#32066#38913
      Font.Charset = SHIFTJIS_CHARSET
      Font.Color = clWindowText
      Font.Height = -12
      Font.Name = #65325#65331' '#65328#12468#12471#12483#12463
      Font.Style = []
      Layout = blGlyphTop
      NumGlyphs = 2
      ParentFont = False
      Spacing = 2
      OnClick = LastPageBtnClick
    end
    object ZoomDownBtn: TSpeedButton
      Left = 382
      Top = 0
      Width = 52
      Height = 50
      Hint = #32302#23567
      Caption = #32302#23567
      Font.Charset = SHIFTJIS_CHARSET
      Font.Color = clWindowText
      Font.Height = -12
      Font.Name = #65325#65331' '#65328#12468#12471#12483#12463
      Font.Style = []
      Layout = blGlyphTop
      NumGlyphs = 2
      ParentFont = False
      Spacing = 2
      OnClick = ZoomDownBtnClick
    end
    object ZoomUpBtn: TSpeedButton
      Left = 434
      Top = 0
      Width = 52
      Height = 50
      Hint = #25313#22823
      Caption = #25313#22823
      Font.Charset = SHIFTJIS_CHARSET
      Font.Color = clWindowText
      Font.Height = -12
      Font.Name = #65325#65331' '#65328#12468#12471#12483#12463
      Font.Style = []
      Layout = blGlyphTop
      NumGlyphs = 2
      ParentFont = False
      Spacing = 2
      OnClick = ZoomUpBtnClick
    end
    object PageWholeBtn: TSpeedButton
      Left = 487
      Top = 0
      Width = 52
      Height = 50
      Hint = #20840#20307#34920#31034
      Caption = #20840#20307
      Font.Charset = SHIFTJIS_CHARSET
      Font.Color = clWindowText
      Font.Height = -12
      Font.Name = #65325#65331' '#65328#12468#12471#12483#12463
      Font.Style = []
      Layout = blGlyphTop
      NumGlyphs = 2
      ParentFont = False
      Spacing = 2
      OnClick = PageWholeBtnClick
    end
    object PageWidthBtn: TSpeedButton
      Left = 540
      Top = 0
      Width = 52
      Height = 50
      Hint = #27178#24133#22522#28310#34920#31034
      Caption = #38913#24133
      Font.Charset = SHIFTJIS_CHARSET
      Font.Color = clWindowText
      Font.Height = -12
      Font.Name = #65325#65331' '#65328#12468#12471#12483#12463
      Font.Style = []
      Layout = blGlyphTop
      NumGlyphs = 2
      ParentFont = False
      Spacing = 2
      OnClick = PageWidthBtnClick
    end
    object HelpBtn: TSpeedButton
      Left = 593
      Top = 0
      Width = 52
      Height = 50
      Hint = #12504#12523#12503
      Caption = #12504#12523#12503
      Font.Charset = SHIFTJIS_CHARSET
      Font.Color = clWindowText
      Font.Height = -12
      Font.Name = #65325#65331' '#65328#12468#12471#12483#12463
      Font.Style = []
      Layout = blGlyphTop
      NumGlyphs = 2
      ParentFont = False
      Spacing = 2
    end
    object InfoBtn: TSpeedButton
      Left = 646
      Top = 0
      Width = 52
      Height = 50
      Hint = #12496#12540#12472#12519#12531#24773#22577
      Caption = #24773#22577
      Font.Charset = SHIFTJIS_CHARSET
      Font.Color = clWindowText
      Font.Height = -12
      Font.Name = #65325#65331' '#65328#12468#12471#12483#12463
      Font.Style = []
      Layout = blGlyphTop
      NumGlyphs = 2
      ParentFont = False
      Spacing = 2
    end
    object CloseBtn: TSpeedButton
      Left = 699
      Top = 0
      Width = 52
      Height = 50
      Hint = #38281#12376#12427
      Caption = #38281#12376#12427
      Font.Charset = SHIFTJIS_CHARSET
      Font.Color = clWindowText
      Font.Height = -12
      Font.Name = #65325#65331' '#65328#12468#12471#12483#12463
      Font.Style = []
      Layout = blGlyphTop
      NumGlyphs = 2
      ParentFont = False
      Spacing = 2
      Visible = False
      OnClick = CloseBtnClick
    end
  end
  object PrintDialog1: TPrintDialog
    Left = 16
    Top = 80
  end
  object PopupMenu1: TPopupMenu
    AutoHotkeys = maManual
    Left = 48
    Top = 80
    object N1: TMenuItem
      Caption = #29694#22312#12398#38913#12434#12467#12500#12540
      OnClick = ActionPageCopyExecute
    end
    object N2: TMenuItem
      Caption = #30011#38754#12434#12467#12500#12540
      OnClick = ActionDispCopyExecute
    end
    object N3: TMenuItem
      Caption = #30011#38754#12495#12540#12489#12467#12500#12540
      OnClick = ActionHardCopyExecute
    end
    object N4: TMenuItem
      Caption = #12461#12515#12531#12475#12523
    end
  end
  object PrinterSetupDialog1: TPrinterSetupDialog
    Left = 80
    Top = 80
  end
end
