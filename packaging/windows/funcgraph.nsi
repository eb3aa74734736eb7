; The Windows installer: for the current user by default, with no
; administrator rights, under %LOCALAPPDATA%\Programs; for all users with
; /AllUsers, run as administrator, under Program Files. It adds a Start-menu
; shortcut and an entry in the list of installed programs, and installs an
; uninstaller that removes every file, the shortcut and the entry.
; scripts/windows-installer makes it:
;   makensis -DVERSION=… -DNAME=… -DFILES=files.nsh -DICON=… -DLICENSE=… -DOUTFILE=… funcgraph.nsi
; FILES defines the macros InstallFiles and RemoveFiles.
; Silent: setup.exe /S [/AllUsers] [/D=FOLDER], uninstall.exe /S [/AllUsers].

; Debian's wine runs 64-bit programs only: NSIS's default stub is 32-bit.
Target amd64-unicode
SetCompressor /SOLID lzma
; NSIS warns that Windows starts a program named *setup* with compatibility
; shims; the download keeps the name that users look for.
!pragma warning disable 9000
RequestExecutionLevel user
; Files keep the date they were given in the package, not that of the install.
SetDateSave on

!include FileFunc.nsh
!include LogicLib.nsh
!include MUI2.nsh
!include ${FILES}

!define PUBLISHER "The funcgraph developers"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\funcgraph"
!define SHORTCUT "$SMPROGRAMS\${NAME}.lnk"

Name "${NAME}"
OutFile "${OUTFILE}"
BrandingText "funcgraph ${VERSION}"
VIProductVersion "${VERSION}.0"
VIFileVersion "${VERSION}.0"
VIAddVersionKey /LANG=1033 ProductName "funcgraph"
VIAddVersionKey /LANG=1033 ProductVersion "${VERSION}"
VIAddVersionKey /LANG=1033 FileVersion "${VERSION}"
VIAddVersionKey /LANG=1033 FileDescription "funcgraph ${VERSION} setup"
VIAddVersionKey /LANG=1033 CompanyName "${PUBLISHER}"
VIAddVersionKey /LANG=1033 LegalCopyright "Copyright (c) ${PUBLISHER}. MIT License."

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_FINISHPAGE_RUN "$INSTDIR\funcgraph.exe"
!insertmacro MUI_PAGE_LICENSE "${LICENSE}"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE English

; /AllUsers on the command line: the shell folders, the registry and the
; default folder of all users, which only an administrator may change. Run
; without an administrator's rights, as Windows' list of installed programs
; runs the uninstaller, it starts itself again through Windows' prompt for
; them, once: /Elevated marks the second start.
Var all_users

!macro ChooseUsers un
  Function ${un}ChooseUsers
    ${GetParameters} $0
    ClearErrors
    ${GetOptions} $0 /AllUsers $1
    ${If} ${Errors}
      StrCpy $all_users ""
      SetShellVarContext current
      Return
    ${EndIf}
    UserInfo::GetAccountType
    Pop $1
    ${If} $1 != Admin
      ClearErrors
      ${GetOptions} $0 /Elevated $1
      ${If} ${Errors}
        ClearErrors
        ; The uninstaller runs as a copy of itself, told where the program is.
        !if "${un}" == "un."
          ExecShell runas "$EXEPATH" '$0 /Elevated _?=$INSTDIR'
        !else
          ExecShell runas "$EXEPATH" '$0 /Elevated'
        !endif
        ${IfNot} ${Errors}
          Quit
        ${EndIf}
      ${EndIf}
      MessageBox MB_ICONSTOP "For all users, run this as administrator." /SD IDOK
      ; ERROR_ELEVATION_REQUIRED
      SetErrorLevel 740
      Quit
    ${EndIf}
    StrCpy $all_users " /AllUsers"
    SetShellVarContext all
  FunctionEnd
!macroend
!insertmacro ChooseUsers ""
!insertmacro ChooseUsers un.

Function .onInit
  Call ChooseUsers
  ; /D=FOLDER has set INSTDIR already.
  ${If} $INSTDIR == ""
    ${If} $all_users == ""
      StrCpy $INSTDIR "$LOCALAPPDATA\Programs\funcgraph"
    ${Else}
      StrCpy $INSTDIR "$PROGRAMFILES64\funcgraph"
    ${EndIf}
  ${EndIf}
FunctionEnd

Section
  !insertmacro InstallFiles
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateShortcut "${SHORTCUT}" "$INSTDIR\funcgraph.exe"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" DisplayName "${NAME}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" DisplayVersion "${VERSION}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" Publisher "${PUBLISHER}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" DisplayIcon "$INSTDIR\funcgraph.exe"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" InstallLocation "$INSTDIR"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" UninstallString '"$INSTDIR\uninstall.exe"$all_users'
  WriteRegStr SHCTX "${UNINSTALL_KEY}" QuietUninstallString '"$INSTDIR\uninstall.exe" /S$all_users'
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" NoModify 1
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" NoRepair 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" EstimatedSize $0
SectionEnd

Function un.onInit
  Call un.ChooseUsers
FunctionEnd

Section Uninstall
  !insertmacro RemoveFiles
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  Delete "${SHORTCUT}"
  DeleteRegKey SHCTX "${UNINSTALL_KEY}"
  ; The folder and the key that hold the entries of all programs: the
  ; installer made them if they were missing, and Windows makes them again
  ; when a program asks for them.
  DeleteRegKey /ifempty SHCTX "Software\Microsoft\Windows\CurrentVersion\Uninstall"
  ${If} $all_users == ""
    RMDir "$LOCALAPPDATA\Programs"
  ${EndIf}
SectionEnd

; The uninstaller runs as a copy of itself in the temporary folder, which
; Windows would delete only at a restart, and only for an administrator: a
; hidden command deletes it once it has ended, from outside its folder.
Function un.onUninstSuccess
  SetOutPath "$TEMP"
  ExecShell "" "$SYSDIR\cmd.exe" '/c for /l %i in (1,1,30) do @(ping -n 2 127.0.0.1 >nul & del "$EXEPATH" 2>nul & if not exist "$EXEPATH" (rmdir "$EXEDIR" & exit))' SW_HIDE
FunctionEnd
