; The installer of the Windows program, in Russian. It installs for all users under Program Files
; or for the current user alone, adds a Start-menu entry and an entry in "Apps & features", and
; its uninstaller removes everything it added. /S installs or uninstalls silently; /AllUsers and
; /CurrentUser choose the kind of installation.
;
; Neither touches a program that is running: the wizard asks to close it and tries again, a
; silent run ends with status 2 and changes nothing. An installation of the other kind (for all
; users, or for the current user) is offered for removal, and removed silently, so that one entry
; is left in the Start menu and in "Apps & features".
;
; makensis -DVERSION=3.0.0.0 -DVERSION_MAJOR=3 -DHOME_PAGE=<address, or empty>
;          -DPROGRAM=<tarvelin.exe> -DREADME=<README.txt> -DREADME_PAGE=<README.html>
;          -DREADME_PAGE_EN=<README.en.html> -DNOTICES=<NOTICES.txt>
;          -DICON=<tarvelin.ico> -DOUTFILE=<setup.exe> tarvelin.nsi

; The program is 64-bit, and so is its installer.
Target amd64-unicode
SetCompressor /SOLID lzma
; A file that cannot be written stops the installation: it is never skipped.
AllowSkipFiles off

!define NAME "Тарвелин"
!define OF_NAME "«Тарвелина»"
!define PRODUCT "Шифратор «Тарвелин»"
!define PUBLISHER "Разработчики «Тарвелина»"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Tarvelin"
!define SETTINGS_KEY "Software\Tarvelin"
; Exit status of a run that stopped and changed nothing.
!define REFUSED 2

!define MULTIUSER_EXECUTIONLEVEL Highest
!define MULTIUSER_MUI
!define MULTIUSER_INSTALLMODE_COMMANDLINE
!define MULTIUSER_USE_PROGRAMFILES64
!define MULTIUSER_INSTALLMODE_INSTDIR "${NAME}"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_KEY "${SETTINGS_KEY}"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_VALUENAME "InstallDir"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_KEY "${SETTINGS_KEY}"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_VALUENAME "InstallMode"
!include MultiUser.nsh
!include MUI2.nsh
!include FileFunc.nsh
!include LogicLib.nsh

Name "${NAME}"
Caption "Установка: ${PRODUCT}"
UninstallCaption "Удаление: ${PRODUCT}"
OutFile "${OUTFILE}"
BrandingText "${PUBLISHER}"

VIProductVersion "${VERSION}"
VIAddVersionKey /LANG=1049 "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=1049 "ProductVersion" "${VERSION_MAJOR}"
VIAddVersionKey /LANG=1049 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1049 "FileDescription" "Установка: ${PRODUCT}"
VIAddVersionKey /LANG=1049 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=1049 "LegalCopyright" "© 2026 ${PUBLISHER}"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_ABORTWARNING_TEXT "Отменить установку ${OF_NAME}?"
; The wizard may run elevated; the program it starts at the end runs as the user, through the
; desktop's shell.
!define MUI_FINISHPAGE_RUN
!define MUI_FINISHPAGE_RUN_FUNCTION StartAsUser

; The wizard's texts name the program in the genitive, «Тарвелина», where Russian wants it.
!define MUI_WELCOMEPAGE_TITLE "Вас приветствует мастер установки ${OF_NAME}"
!define MUI_WELCOMEPAGE_TEXT "Мастер установит на ваш компьютер ${PRODUCT}, версию ${VERSION_MAJOR}.$\r$\n$\r$\nЕсли «Тарвелин» открыт, закройте его перед установкой.$\r$\n$\r$\n$_CLICK"
!define MULTIUSER_INSTALLMODEPAGE_TEXT_TOP "Установить «Тарвелин» только для себя или для всех пользователей этого компьютера? $(^ClickNext)"
!insertmacro MUI_PAGE_WELCOME
!define MUI_PAGE_HEADER_SUBTEXT "Выберите, для кого установить «Тарвелин»."
!insertmacro MULTIUSER_PAGE_INSTALLMODE
!define MUI_DIRECTORYPAGE_TEXT_TOP "Мастер установит «Тарвелин» в указанную папку. Чтобы выбрать другую, нажмите «Обзор». $_CLICK"
!define MUI_DIRECTORYPAGE_TEXT_DESTINATION "Папка установки ${OF_NAME}"
!define MUI_PAGE_HEADER_SUBTEXT "Выберите папку для установки ${OF_NAME}."
!insertmacro MUI_PAGE_DIRECTORY
!define MUI_PAGE_HEADER_SUBTEXT "Подождите, идёт копирование файлов ${OF_NAME}…"
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_TITLE "Завершение работы мастера установки ${OF_NAME}"
!define MUI_FINISHPAGE_TEXT "Установка ${OF_NAME} выполнена.$\r$\n$\r$\nНажмите «Готово», чтобы закрыть мастер."
!define MUI_FINISHPAGE_RUN_TEXT "&Запустить «Тарвелин»"
!insertmacro MUI_PAGE_FINISH
!define MUI_UNCONFIRMPAGE_TEXT_TOP "«Тарвелин» будет удалён из этой папки. Если он открыт, закройте его. $_CLICK"
!define MUI_PAGE_HEADER_TEXT "Удаление ${OF_NAME}"
!define MUI_PAGE_HEADER_SUBTEXT "Удаление ${OF_NAME} с компьютера."
!insertmacro MUI_UNPAGE_CONFIRM
!define MUI_PAGE_HEADER_SUBTEXT "Подождите, идёт удаление файлов ${OF_NAME}…"
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Russian"

!if "${HOME_PAGE}" == ""
    !define ABOUT_PAGE "$INSTDIR\README.html"
!else
    !define ABOUT_PAGE "${HOME_PAGE}"
!endif

; Stops until tarvelin.exe in $INSTDIR is closed. Windows refuses to open a running program for
; writing, so it can be neither replaced nor removed. The wizard asks the user to close it and
; tries again; a silent run, or a user who cancels, stops with the status REFUSED.
!macro CLOSE_PROGRAM UN WHAT
Function ${UN}CloseProgram
    retry:
    IfFileExists "$INSTDIR\tarvelin.exe" 0 closed
    ClearErrors
    FileOpen $0 "$INSTDIR\tarvelin.exe" a
    IfErrors running
    FileClose $0
    Goto closed
    running:
    DetailPrint "«Тарвелин» открыт: $INSTDIR\tarvelin.exe"
    IfSilent refuse
    MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION \
        "«Тарвелин» сейчас открыт из папки$\r$\n$INSTDIR.$\r$\n$\r$\nЗакройте его и повторите попытку; отказ прервёт ${WHAT}, ничего не меняя." \
        IDRETRY retry
    refuse:
    SetErrorLevel ${REFUSED}
    Abort "«Тарвелин» открыт: ничего не изменено."
    closed:
FunctionEnd
!macroend
!insertmacro CLOSE_PROGRAM "" "установку"
!insertmacro CLOSE_PROGRAM "un." "удаление"

; An installation of the other kind is removed, when the user agrees (a silent run always does),
; with its own uninstaller, waited for. When that fails, nothing of this one is installed.
Function ReplaceOtherInstallation
    ${If} $MultiUser.InstallMode == "AllUsers"
        ReadRegStr $R0 HKCU "${SETTINGS_KEY}" "InstallDir"
        StrCpy $R1 "CurrentUser"
        StrCpy $R2 "только для текущего пользователя"
    ${Else}
        ReadRegStr $R0 HKLM "${SETTINGS_KEY}" "InstallDir"
        StrCpy $R1 "AllUsers"
        StrCpy $R2 "для всех пользователей"
    ${EndIf}
    ${If} $R0 == ""
    ${OrIfNot} ${FileExists} "$R0\uninstall.exe"
        Return
    ${EndIf}
    ${IfNot} ${Silent}
        MessageBox MB_YESNO|MB_ICONQUESTION \
            "«Тарвелин» уже установлен $R2, в папку$\r$\n$R0.$\r$\n$\r$\nУдалить ту установку? Иначе в меню «Пуск» и в «Приложениях и возможностях» будет по два «Тарвелина»." \
            IDYES +2
        Return
    ${EndIf}
    DetailPrint "Удаление установки $R2 из $R0"
    ClearErrors
    ExecWait '"$R0\uninstall.exe" /$R1 /S _?=$R0' $R3
    ${If} ${Errors}
    ${OrIf} $R3 != 0
        ${IfNot} ${Silent}
            MessageBox MB_OK|MB_ICONSTOP \
                "Не удалось удалить установку $R2 из папки$\r$\n$R0.$\r$\nЕсли «Тарвелин» открыт, закройте его; или удалите ту установку в «Приложениях и возможностях»."
        ${EndIf}
        SetErrorLevel ${REFUSED}
        Abort "Установка прервана: не удалось удалить установку $R2."
    ${EndIf}
    ; Run in place, the uninstaller leaves itself and its folder behind.
    Delete "$R0\uninstall.exe"
    RMDir "$R0"
FunctionEnd

Function StartAsUser
    Exec '"$WINDIR\explorer.exe" "$INSTDIR\tarvelin.exe"'
FunctionEnd

Function .onInit
    !insertmacro MULTIUSER_INIT
FunctionEnd

Function un.onInit
    !insertmacro MULTIUSER_UNINIT
FunctionEnd

Section "${NAME}"
    Call CloseProgram
    Call ReplaceOtherInstallation
    SetOutPath "$INSTDIR"
    File "/oname=tarvelin.exe" "${PROGRAM}"
    ; The console twin, for the text mode from cmd and PowerShell: makensis -DCONSOLE=<tarvelin.com>
    File "/oname=tarvelin.com" "${CONSOLE}"
    File "/oname=README.txt" "${README}"
    File "/oname=README.html" "${README_PAGE}"
    File "/oname=README.en.html" "${README_PAGE_EN}"
    File "/oname=NOTICES.txt" "${NOTICES}"
    WriteUninstaller "$INSTDIR\uninstall.exe"

    CreateShortcut "$SMPROGRAMS\${NAME}.lnk" "$INSTDIR\tarvelin.exe" "" "$INSTDIR\tarvelin.exe" 0

    ; SHCTX is the machine's hive for all users and the user's own otherwise.
    WriteRegStr SHCTX "${SETTINGS_KEY}" "InstallDir" "$INSTDIR"
    WriteRegStr SHCTX "${SETTINGS_KEY}" "InstallMode" "$MultiUser.InstallMode"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "${NAME}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\tarvelin.exe,0"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "URLInfoAbout" "${ABOUT_PAGE}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" \
        '"$INSTDIR\uninstall.exe" /$MultiUser.InstallMode'
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" \
        '"$INSTDIR\uninstall.exe" /$MultiUser.InstallMode /S'
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
    ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

; The program goes first: should it still fail to go, nothing else is touched.
Section "Uninstall"
    Call un.CloseProgram
    ClearErrors
    Delete "$INSTDIR\tarvelin.exe"
    ${If} ${Errors}
        SetErrorLevel ${REFUSED}
        Abort "Удаление прервано: не удалось удалить $INSTDIR\tarvelin.exe."
    ${EndIf}
    Delete "$INSTDIR\tarvelin.com"
    Delete "$SMPROGRAMS\${NAME}.lnk"
    Delete "$INSTDIR\README.txt"
    Delete "$INSTDIR\README.html"
    Delete "$INSTDIR\README.en.html"
    Delete "$INSTDIR\NOTICES.txt"
    ; Run in place (uninstall.exe /S _?=<folder>), the uninstaller cannot remove itself and its
    ; folder: the caller does.
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
    DeleteRegKey SHCTX "${UNINSTALL_KEY}"
    DeleteRegKey SHCTX "${SETTINGS_KEY}"
SectionEnd
