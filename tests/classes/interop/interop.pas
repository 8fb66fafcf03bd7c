{ Peer program for the component-stream interoperability test: reads and
  writes TPF0 streams with the Free Pascal classes unit.

    interop read FILE        reads FILE into a TInteropWidget, prints its values
    interop to-text IN OUT   converts the binary stream IN to its text form OUT
    interop write FILE       writes a TInteropWidget with known values to FILE }
program interop;

{$mode objfpc}{$H+}

uses
  Classes, SysUtils;

type
  TInteropMode = (imOne, imTwo, imThree);
  TInteropOption = (ioBold, ioItalic, ioUnderline);
  TInteropOptions = set of TInteropOption;

  TInteropWidget = class(TComponent)
  private
    FCount: Integer;
    FCaption: string;
    FTitle: UnicodeString;
    FFlag: Boolean;
    FMode: TInteropMode;
    FOptions: TInteropOptions;
    FRatio: Double;
  published
    property Count: Integer read FCount write FCount;
    property Caption: string read FCaption write FCaption;
    property Title: UnicodeString read FTitle write FTitle;
    property Flag: Boolean read FFlag write FFlag;
    property Mode: TInteropMode read FMode write FMode;
    property Options: TInteropOptions read FOptions write FOptions;
    property Ratio: Double read FRatio write FRatio;
  end;

function OptionBits(Options: TInteropOptions): Integer;
var
  Option: TInteropOption;
begin
  Result := 0;
  for Option in Options do
    Result := Result or (1 shl Ord(Option));
end;

procedure ReadWidget(const FileName: string);
var
  Stream: TFileStream;
  Widget: TInteropWidget;
begin
  Widget := TInteropWidget.Create(nil);
  Stream := TFileStream.Create(FileName, fmOpenRead);
  try
    Stream.ReadComponent(Widget);
    WriteLn(Format('Name=%s Count=%d Caption=%s Title=%s Flag=%s Mode=%d Options=%d Ratio=%.4f',
      [Widget.Name, Widget.Count, Widget.Caption, UTF8Encode(Widget.Title),
       BoolToStr(Widget.Flag, True), Ord(Widget.Mode), OptionBits(Widget.Options), Widget.Ratio]));
  finally
    Stream.Free;
    Widget.Free;
  end;
end;

procedure ConvertToText(const InName, OutName: string);
var
  Input, Output: TFileStream;
begin
  Input := TFileStream.Create(InName, fmOpenRead);
  Output := TFileStream.Create(OutName, fmCreate);
  try
    ObjectBinaryToText(Input, Output);
  finally
    Output.Free;
    Input.Free;
  end;
end;

procedure WriteWidget(const FileName: string);
var
  Stream: TFileStream;
  Widget: TInteropWidget;
begin
  Widget := TInteropWidget.Create(nil);
  Stream := TFileStream.Create(FileName, fmCreate);
  try
    Widget.Name := 'Peer1';
    Widget.Count := -200;
    { Title stays empty: this peer stores UnicodeString with a tag of its own
      (0x15), which the format used here assigns to vaDouble. }
    Widget.Caption := 'Canon 自動';
    Widget.Flag := True;
    Widget.Mode := imTwo;
    Widget.Options := [ioItalic, ioUnderline];
    Widget.Ratio := 2.5;
    Stream.WriteComponent(Widget);
  finally
    Stream.Free;
    Widget.Free;
  end;
end;

begin
  RegisterClass(TInteropWidget);
  if (ParamCount = 2) and (ParamStr(1) = 'read') then
    ReadWidget(ParamStr(2))
  else if (ParamCount = 3) and (ParamStr(1) = 'to-text') then
    ConvertToText(ParamStr(2), ParamStr(3))
  else if (ParamCount = 2) and (ParamStr(1) = 'write') then
    WriteWidget(ParamStr(2))
  else
  begin
    WriteLn(StdErr, 'usage: interop read FILE | to-text IN OUT | write FILE');
    Halt(2);
  end;
end.
