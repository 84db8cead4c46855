; Inno Setup script of the Windows installer. NOT YET VERIFIED: no Windows build of the GUI has
; been made (see docs/windows-gui.md). Compile with
;   ISCC /DStage=C:\quorvel\stage /DVersion=1.0.0.0 packaging\windows\quorvel.iss
; where Stage is the folder `cmake --install` and windeployqt filled (bin\ and share\).
#ifndef Stage
  #define Stage "..\..\stage"
#endif
#ifndef Version
  #define Version "1.0.0.0"
#endif

[Setup]
AppId={{6C1B7E52-3F0A-4C1E-9D55-2A7C1F4B8E10}
AppName=Quorvel
AppVersion={#Version}
AppPublisher=Quorvel
AppPublisherURL=http://www.quorvel.com.br
DefaultDirName={autopf}\Quorvel
DefaultGroupName=Quorvel
ArchitecturesAllowed=x64compatible
ArchitecturesInstallIn64BitMode=x64compatible
OutputBaseFilename=quorvel-{#Version}-setup
Compression=lzma2
SolidCompression=yes
ChangesAssociations=yes
PrivilegesRequiredOverridesAllowed=dialog

[Languages]
Name: "ptbr"; MessagesFile: "compiler:Languages\BrazilianPortuguese.isl"

[Files]
; bin\: quorvel.exe, tabsync.exe, quorvel-cli.exe and what windeployqt put beside them.
Source: "{#Stage}\bin\*"; DestDir: "{app}\bin"; Flags: ignoreversion recursesubdirs
; The factory data, where the program looks for it (bin\..\share\quorvel\data).
Source: "{#Stage}\share\quorvel\data\*"; DestDir: "{app}\share\quorvel\data"; Flags: ignoreversion recursesubdirs

[Icons]
Name: "{group}\Quorvel"; Filename: "{app}\bin\quorvel.exe"
Name: "{group}\Instalador Quorvel"; Filename: "{app}\bin\tabsync.exe"
Name: "{autodesktop}\Quorvel"; Filename: "{app}\bin\quorvel.exe"; Tasks: desktopicon

[Tasks]
Name: "desktopicon"; Description: "{cm:CreateDesktopIcon}"; GroupDescription: "{cm:AdditionalIcons}"

[Registry]
; The calculation files open in the program (it takes the file as its argument).
Root: HKA; Subkey: "Software\Classes\Quorvel.Calculo"; ValueType: string; ValueData: "Cálculo do Quorvel"; Flags: uninsdeletekey
Root: HKA; Subkey: "Software\Classes\Quorvel.Calculo\DefaultIcon"; ValueType: string; ValueData: "{app}\bin\quorvel.exe,0"
Root: HKA; Subkey: "Software\Classes\Quorvel.Calculo\shell\open\command"; ValueType: string; ValueData: """{app}\bin\quorvel.exe"" ""%1"""
Root: HKA; Subkey: "Software\Classes\.exp30"; ValueType: string; ValueData: "Quorvel.Calculo"; Flags: uninsdeletevalue
Root: HKA; Subkey: "Software\Classes\.e12"; ValueType: string; ValueData: "Quorvel.Calculo"; Flags: uninsdeletevalue
Root: HKA; Subkey: "Software\Classes\.ejf"; ValueType: string; ValueData: "Quorvel.Calculo"; Flags: uninsdeletevalue
Root: HKA; Subkey: "Software\Classes\.e20"; ValueType: string; ValueData: "Quorvel.Calculo"; Flags: uninsdeletevalue
Root: HKA; Subkey: "Software\Classes\.ex20"; ValueType: string; ValueData: "Quorvel.Calculo"; Flags: uninsdeletevalue
Root: HKA; Subkey: "Software\Classes\.ex21"; ValueType: string; ValueData: "Quorvel.Calculo"; Flags: uninsdeletevalue

[Run]
Filename: "{app}\bin\quorvel.exe"; Description: "{cm:LaunchProgram,Quorvel}"; Flags: nowait postinstall skipifsilent
