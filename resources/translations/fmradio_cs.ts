<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ">
<context>
    <name>fmradio</name>
    <message>
        <source>FMT_RID_HEADER_1_STATION_PRESETS</source>
        <extracomment>%1 Station Presets</extracomment>
        <translation>Předvolby %1</translation>
    </message>
    <message>
        <source>FMT_RID_INSTRUCTIONALTXT_1_2_THE_RADIO_PLAYS_AGAIN_WHEN_IT_IS_BACK</source>
        <extracomment>%1: %2 The radio plays again when it is back.</extracomment>
        <translation>%1: %2 Rádio začne znovu hrát, až se přijímač vrátí.</translation>
    </message>
    <message>
        <source>FMT_RID_INSTRUCTIONALTXT_1_2_THE_RADIO_PLAYS_THE_SIMULATED_TUNER</source>
        <extracomment>%1: %2 The radio plays the simulated tuner.</extracomment>
        <translation>%1: %2 Rádio hraje simulovaný tuner.</translation>
    </message>
    <message>
        <source>FMT_RID_INSTRUCTIONALTXT_1_STORED_AS_PRESET_2</source>
        <extracomment>%1 stored as preset %2</extracomment>
        <translation>%1 uloženo na předvolbu %2</translation>
    </message>
    <message>
        <source>FMT_RID_INSTRUCTIONALTXT_THE_STATIONS_IN_1_CANNOT_BE_READ</source>
        <extracomment>The stations in %1 cannot be read. The radio starts with empty bands and leaves the file as it is.</extracomment>
        <translation>Stanice v %1 nelze přečíst. Rádio začne s prázdnými pásmy a soubor ponechá beze změny.</translation>
    </message>
    <message>
        <source>FMT_RID_INSTRUCTIONALTXT_VOLUME_1</source>
        <extracomment>Volume %1</extracomment>
        <translation>Hlasitost %1</translation>
    </message>
    <message>
        <source>FMT_RID_LIST_A_FM_1</source>
        <extracomment>FM %1</extracomment>
        <translation>FM %1</translation>
    </message>
    <message>
        <source>FMT_RID_MEDIA_CONTROL_A_1_FM</source>
        <extracomment>%1 FM</extracomment>
        <translation>%1 FM</translation>
    </message>
    <message>
        <source>FMT_RID_MEDIA_CONTROL_B_PRESET_1</source>
        <extracomment>Preset %1</extracomment>
        <translation>Předvolba %1</translation>
    </message>
    <message numerus="yes">
        <source>FMT_RID_OPTION_1_MINUTES</source>
        <extracomment>%1 minutes</extracomment>
        <translation>
            <numerusform>%1 minuta</numerusform>
            <numerusform>%1 minuty</numerusform>
            <numerusform>%1 minut</numerusform>
        </translation>
    </message>
    <message>
        <source>FMT_RID_SLEEP_TIME_LEFT_1</source>
        <extracomment>Off in %1</extracomment>
        <translation>Vypnutí za %1</translation>
    </message>
    <message>
        <source>TXT_RID_HEADER_BAND_NAME</source>
        <extracomment>Band Name</extracomment>
        <translation>Název pásma</translation>
    </message>
    <message>
        <source>TXT_RID_HEADER_DUPLICATE_NAME</source>
        <extracomment>Duplicate Name</extracomment>
        <translation>Název už existuje</translation>
    </message>
    <message>
        <source>TXT_RID_HEADER_PRESET_NAME</source>
        <extracomment>Preset Name</extracomment>
        <translation>Název stanice</translation>
    </message>
    <message>
        <source>TXT_RID_HEADER_PRESET_STORED</source>
        <extracomment>Preset Stored</extracomment>
        <translation>Stanice uložena</translation>
    </message>
    <message>
        <source>TXT_RID_HEADER_RADIO</source>
        <extracomment>FM Radio</extracomment>
        <translation>FM rádio</translation>
    </message>
    <message>
        <source>TXT_RID_HEADER_RADIO_UNAVAILABLE</source>
        <extracomment>Radio Unavailable</extracomment>
        <translation>Rádio nedostupné</translation>
    </message>
    <message>
        <source>TXT_RID_HEADER_RECEIVER_GONE</source>
        <extracomment>Receiver Gone</extracomment>
        <translation>Přijímač odpojen</translation>
    </message>
    <message>
        <source>TXT_RID_HEADER_RECEIVER_NOT_USED</source>
        <extracomment>Receiver Not Used</extracomment>
        <translation>Přijímač nepoužit</translation>
    </message>
    <message>
        <source>TXT_RID_HEADER_STATIONS_NOT_LOADED</source>
        <extracomment>Stations Not Loaded</extracomment>
        <translation>Stanice nenačteny</translation>
    </message>
    <message>
        <source>TXT_RID_HEADER_STATION_PRESET_LIST</source>
        <extracomment>Station Preset List</extracomment>
        <translation>Seznam předvoleb</translation>
    </message>
    <message>
        <source>TXT_RID_INSTRUCTIONALTXT_ENTER_BAND_NAME</source>
        <extracomment>Enter Band Name:</extracomment>
        <translation>Zadejte název pásma:</translation>
    </message>
    <message>
        <source>TXT_RID_INSTRUCTIONALTXT_ENTER_PRESET_NAME</source>
        <extracomment>Enter Preset Name:</extracomment>
        <translation>Zadejte název stanice:</translation>
    </message>
    <message>
        <source>TXT_RID_INSTRUCTIONALTXT_NO_PERMISSION_FOR_THE_RECEIVER</source>
        <extracomment>There is no permission to use the receiver.</extracomment>
        <translation>Chybí oprávnění k použití přijímače.</translation>
    </message>
    <message>
        <source>TXT_RID_INSTRUCTIONALTXT_PLEASE_PLUG_IN_RADIO_HEADSET_TO_ACCESS_THE_RADIO</source>
        <extracomment>Please plug in radio headset to access the radio.</extracomment>
        <translation>Připojte sluchátka, abyste mohli poslouchat rádio.</translation>
    </message>
    <message>
        <source>TXT_RID_INSTRUCTIONALTXT_SELECT_BAND_TO_SEE_STORED_PRESETS</source>
        <extracomment>Select band to see stored presets.</extracomment>
        <translation>Vyberte pásmo a uvidíte jeho předvolby.</translation>
    </message>
    <message>
        <source>TXT_RID_INSTRUCTIONALTXT_SELECT_WHEN_THE_RADIO_TURNS_OFF</source>
        <extracomment>Select when the radio turns off.</extracomment>
        <translation>Vyberte, kdy se rádio vypne.</translation>
    </message>
    <message>
        <source>TXT_RID_INSTRUCTIONALTXT_THE_BAND_WAS_NOT_ABLE_TO_BE_RENAMED_PLEASE_TRY_AGAIN</source>
        <extracomment>The band was not able to be renamed. Please try again.</extracomment>
        <translation>Pásmo se nepodařilo přejmenovat. Zkuste to znovu.</translation>
    </message>
    <message>
        <source>TXT_RID_INSTRUCTIONALTXT_THE_LIST_OF_PRESETS_WAS_NOT_ABLE_TO_BE_CLEARED_PLEASE_TRY_AGAIN</source>
        <extracomment>The list of presets was not able to be cleared. Please try again.</extracomment>
        <translation>Seznam předvoleb se nepodařilo vymazat. Zkuste to znovu.</translation>
    </message>
    <message>
        <source>TXT_RID_INSTRUCTIONALTXT_THE_NAME_YOU_HAVE_SELECTED_IS_ALREADY_IN_USE_PLEASE_ENTER_A_NEW_BAND_NAME</source>
        <extracomment>The name you have selected is already in use. Please enter a new band name.</extracomment>
        <translation>Tento název se už používá. Zadejte jiný název pásma.</translation>
    </message>
    <message>
        <source>TXT_RID_INSTRUCTIONALTXT_THE_PRESET_WAS_NOT_ABLE_TO_BE_CLEARED_PLEASE_TRY_AGAIN</source>
        <extracomment>The preset was not able to be cleared. Please try again.</extracomment>
        <translation>Předvolbu se nepodařilo vymazat. Zkuste to znovu.</translation>
    </message>
    <message>
        <source>TXT_RID_INSTRUCTIONALTXT_THE_PRESET_WAS_NOT_ABLE_TO_BE_RENAMED_PLEASE_TRY_AGAIN</source>
        <extracomment>The preset was not able to be renamed. Please try again.</extracomment>
        <translation>Předvolbu se nepodařilo přejmenovat. Zkuste to znovu.</translation>
    </message>
    <message>
        <source>TXT_RID_INSTRUCTIONALTXT_THE_PRESET_WAS_NOT_ABLE_TO_BE_STORED_PLEASE_TRY_AGAIN</source>
        <extracomment>The preset was not able to be stored. Please try again.</extracomment>
        <translation>Předvolbu se nepodařilo uložit. Zkuste to znovu.</translation>
    </message>
    <message>
        <source>TXT_RID_INSTRUCTIONALTXT_THE_RECEIVER_IS_BUSY</source>
        <extracomment>The receiver is busy: another program is using it.</extracomment>
        <translation>Přijímač je obsazen: používá ho jiný program.</translation>
    </message>
    <message>
        <source>TXT_RID_INSTRUCTIONALTXT_THE_RECEIVER_IS_NOT_THERE</source>
        <extracomment>The receiver is not there or has gone.</extracomment>
        <translation>Přijímač chybí nebo byl odpojen.</translation>
    </message>
    <message>
        <source>TXT_RID_INSTRUCTIONALTXT_THE_TUNER_CANNOT_BE_OPENED</source>
        <extracomment>The tuner cannot be opened.</extracomment>
        <translation>Tuner nelze otevřít.</translation>
    </message>
    <message>
        <source>TXT_RID_INSTRUCTIONALTXT_WHILE_ANOTHER_AUDIO_APPLICATION_IS_RUNNING_RADIO_CANNOT_BE_ACCESSED</source>
        <extracomment>While another audio application is running, radio cannot be accessed.</extracomment>
        <translation>Dokud běží jiná zvuková aplikace, rádio nelze použít.</translation>
    </message>
    <message>
        <source>TXT_RID_INSTRUCTIONALTXT_WHILE_ON_THE_RADIO_PLAYER_SCREEN_PRESS_AND_HOLD_DESIRED_NUMBER_ON_KEYPAD_TO_STORE_A_STATION_PRESET</source>
        <extracomment>While on the radio player screen, press and hold the desired number (1-9) on the keypad to quickly store a station preset.</extracomment>
        <translation>Na obrazovce rádia podržte požadovanou číselnou klávesu (1–9) a stanice se rychle uloží.</translation>
    </message>
    <message>
        <source>TXT_RID_INSTRUCTIONALTXT_WOULD_YOU_LIKE_TO_CLEAR_ALL_PRESET_STATIONS</source>
        <extracomment>Would you like to clear all preset stations?</extracomment>
        <translation>Chcete vymazat všechny předvolby?</translation>
    </message>
    <message>
        <source>TXT_RID_MEDIA_CONTROL_B_SCANNING</source>
        <extracomment>Scanning</extracomment>
        <translation>Prohledávání</translation>
    </message>
    <message>
        <source>TXT_RID_MEDIA_CONTROL_B_SEEKING</source>
        <extracomment>Seeking</extracomment>
        <translation>Hledání</translation>
    </message>
    <message>
        <source>TXT_RID_OPTION_CANCEL</source>
        <extracomment>Cancel</extracomment>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>TXT_RID_OPTION_CLEAR</source>
        <extracomment>Clear</extracomment>
        <translation>Vymazat</translation>
    </message>
    <message>
        <source>TXT_RID_OPTION_CLEAR_ALL</source>
        <extracomment>Clear All</extracomment>
        <translation>Vymazat vše</translation>
    </message>
    <message>
        <source>TXT_RID_OPTION_HIDE</source>
        <extracomment>Hide</extracomment>
        <translation>Skrýt</translation>
    </message>
    <message>
        <source>TXT_RID_OPTION_MUTE_ASTERIK</source>
        <extracomment>Mute [*]</extracomment>
        <translation>Ztlumit [*]</translation>
    </message>
    <message>
        <source>TXT_RID_OPTION_OFF</source>
        <extracomment>Off</extracomment>
        <translation>Vypnuto</translation>
    </message>
    <message>
        <source>TXT_RID_OPTION_PRESETS_LIST</source>
        <extracomment>Presets List</extracomment>
        <translation>Předvolby</translation>
    </message>
    <message>
        <source>TXT_RID_OPTION_RENAME_BAND</source>
        <extracomment>Rename Band</extracomment>
        <translation>Přejmenovat pásmo</translation>
    </message>
    <message>
        <source>TXT_RID_OPTION_RENAME_PRESET</source>
        <extracomment>Rename Preset</extracomment>
        <translation>Přejmenovat stanici</translation>
    </message>
    <message>
        <source>TXT_RID_OPTION_SCAN</source>
        <extracomment>Scan</extracomment>
        <translation>Prohledat</translation>
    </message>
    <message>
        <source>TXT_RID_OPTION_SCAN_PRESETS</source>
        <extracomment>Scan Presets</extracomment>
        <translation>Projít předvolby</translation>
    </message>
    <message>
        <source>TXT_RID_OPTION_SLEEP_TIMER</source>
        <extracomment>Sleep Timer</extracomment>
        <translation>Časovač vypnutí</translation>
    </message>
    <message>
        <source>TXT_RID_OPTION_STORE</source>
        <extracomment>Store</extracomment>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>TXT_RID_OPTION_SWITCH_BANDS_HASH</source>
        <extracomment>Switch Bands [#]</extracomment>
        <translation>Přepnout pásmo [#]</translation>
    </message>
    <message>
        <source>TXT_RID_OPTION_SWITCH_TO_HEADSET</source>
        <extracomment>Switch to Headset</extracomment>
        <translation>Na sluchátka</translation>
    </message>
    <message>
        <source>TXT_RID_OPTION_SWITCH_TO_SPEAKER</source>
        <extracomment>Switch to Speaker</extracomment>
        <translation>Na reproduktor</translation>
    </message>
    <message>
        <source>TXT_RID_OPTION_TUNE</source>
        <extracomment>Tune</extracomment>
        <translation>Naladit</translation>
    </message>
    <message>
        <source>TXT_RID_OPTION_UNMUTE_ASTERIK</source>
        <extracomment>Unmute [*]</extracomment>
        <translation>Zapnout zvuk [*]</translation>
    </message>
    <message>
        <source>TXT_RID_SM_LABEL_PLAYBACK_VOLUME</source>
        <extracomment>Playback Volume</extracomment>
        <translation>Hlasitost</translation>
    </message>
    <message>
        <source>TXT_RID_SOFTKEY_BACK</source>
        <extracomment>Back</extracomment>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>TXT_RID_SOFTKEY_CANCEL</source>
        <extracomment>Cancel</extracomment>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>TXT_RID_SOFTKEY_NO</source>
        <extracomment>No</extracomment>
        <translation>Ne</translation>
    </message>
    <message>
        <source>TXT_RID_SOFTKEY_OK</source>
        <extracomment>OK</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>TXT_RID_SOFTKEY_OPTIONS</source>
        <extracomment>Options</extracomment>
        <translation>Volby</translation>
    </message>
    <message>
        <source>TXT_RID_SOFTKEY_SAVE</source>
        <extracomment>Save</extracomment>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>TXT_RID_SOFTKEY_SELECT</source>
        <extracomment>Select</extracomment>
        <translation>Vybrat</translation>
    </message>
    <message>
        <source>TXT_RID_SOFTKEY_YES</source>
        <extracomment>Yes</extracomment>
        <translation>Ano</translation>
    </message>
    <message>
        <source>TXT_RID_OPTION_RECORD</source>
        <extracomment>Record</extracomment>
        <translation>Nahrávat</translation>
    </message>
    <message>
        <source>TXT_RID_OPTION_STOP_RECORDING</source>
        <extracomment>Stop Recording</extracomment>
        <translation>Zastavit nahrávání</translation>
    </message>
    <message>
        <source>TXT_RID_HEADER_RECORDING_STOPPED</source>
        <extracomment>Recording Stopped</extracomment>
        <translation>Nahrávání zastaveno</translation>
    </message>
    <message>
        <source>TXT_RID_HEADER_RECORDING_NOT_STARTED</source>
        <extracomment>Recording Not Started</extracomment>
        <translation>Nahrávání nezahájeno</translation>
    </message>
    <message>
        <source>FMT_RID_INSTRUCTIONALTXT_RECORDING_STOPPED_STANDBY_1</source>
        <extracomment>The radio went to standby. The recording is kept in %1.</extracomment>
        <translation>Rádio přešlo do pohotovosti. Nahrávka je uložena v %1.</translation>
    </message>
    <message>
        <source>FMT_RID_INSTRUCTIONALTXT_RECORDING_STOPPED_DISK_FULL_1</source>
        <extracomment>The disk is full. The recording so far is kept in %1.</extracomment>
        <translation>Disk je plný. Dosavadní nahrávka je uložena v %1.</translation>
    </message>
    <message>
        <source>FMT_RID_INSTRUCTIONALTXT_RECORDING_STOPPED_FAILED_1_2</source>
        <extracomment>Writing the recording failed (%2). The recording so far is kept in %1.</extracomment>
        <translation>Zápis nahrávky selhal (%2). Dosavadní nahrávka je uložena v %1.</translation>
    </message>
    <message>
        <source>TXT_RID_OPTION_AUTO_STORE</source>
        <extracomment>Auto-Store</extracomment>
        <translation>Automatické uložení</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_AUTO</source>
        <extracomment>Auto</extracomment>
        <translation>Auto</translation>
    </message>
    <message>
        <source>FMT_RID_LIST_AUTO_1</source>
        <extracomment>Auto %1</extracomment>
        <translation>Auto %1</translation>
    </message>
    <message>
        <source>TXT_RID_INSTRUCTIONALTXT_THE_RADIO_IS_NOT_RUNNING</source>
        <extracomment>the radio is not running</extracomment>
        <translation>rádio neběží</translation>
    </message>
    <message>
        <source>TXT_RID_INSTRUCTIONALTXT_AUTO_STORE_RUNS_ALREADY</source>
        <extracomment>auto-store runs already</extracomment>
        <translation>automatické uložení už probíhá</translation>
    </message>
    <message>
        <source>TXT_RID_INSTRUCTIONALTXT_THE_STATION_DATABASE_IS_NOT_LOADED</source>
        <extracomment>the station database is not loaded: nothing could be stored</extracomment>
        <translation>databáze stanic není načtena: nic se nepodařilo uložit</translation>
    </message>
    <message>
        <source>TXT_RID_INSTRUCTIONALTXT_THE_RADIO_IS_NOT_PLAYING</source>
        <extracomment>the radio is not playing (no headset, or in standby)</extracomment>
        <translation>rádio nehraje (bez sluchátek nebo v pohotovosti)</translation>
    </message>
    <message>
        <source>TXT_RID_INSTRUCTIONALTXT_A_SEEK_OR_SCAN_RUNS</source>
        <extracomment>a seek or scan runs; stop it first</extracomment>
        <translation>probíhá hledání nebo prohledávání; nejprve je zastavte</translation>
    </message>
    <message>
        <source>TXT_RID_INSTRUCTIONALTXT_THE_RADIO_IS_QUITTING</source>
        <extracomment>the radio is quitting</extracomment>
        <translation>rádio se ukončuje</translation>
    </message>
    <message>
        <source>FMT_RID_INSTRUCTIONALTXT_THE_SLEEP_TIMER_TAKES_0_TO_1_MINUTES_NOT_2</source>
        <extracomment>the sleep timer takes 0 to %1 minutes, not %2</extracomment>
        <translation>časovač vypnutí bere 0 až %1 minut, ne %2</translation>
    </message>
    <message>
        <source>TXT_RID_INSTRUCTIONALTXT_NO_SLEEP_TIMER_IS_SET</source>
        <extracomment>no sleep timer is set</extracomment>
        <translation>časovač vypnutí není nastaven</translation>
    </message>
    <message>
        <source>FMT_RID_INSTRUCTIONALTXT_ALREADY_RECORDING_TO_1</source>
        <extracomment>already recording to %1</extracomment>
        <translation>nahrávání už probíhá do %1</translation>
    </message>
    <message>
        <source>TXT_RID_INSTRUCTIONALTXT_NOTHING_TO_RECORD_SOUND_IN_HARDWARE</source>
        <extracomment>nothing to record: this receiver plays its sound in hardware</extracomment>
        <translation>není co nahrávat: tento přijímač přehrává zvuk v hardwaru</translation>
    </message>
    <message>
        <source>TXT_RID_INSTRUCTIONALTXT_NOTHING_TO_RECORD_NOT_PLAYING</source>
        <extracomment>nothing to record: the radio is not playing</extracomment>
        <translation>není co nahrávat: rádio nehraje</translation>
    </message>
    <message>
        <source>FMT_RID_INSTRUCTIONALTXT_CANNOT_MAKE_THE_FOLDER_1</source>
        <extracomment>cannot make the folder %1</extracomment>
        <translation>složku %1 nelze vytvořit</translation>
    </message>
    <message>
        <source>TXT_RID_INSTRUCTIONALTXT_NOT_RECORDING</source>
        <extracomment>not recording</extracomment>
        <translation>nic se nenahrává</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RDS_NEWS</source>
        <extracomment>News</extracomment>
        <translation>Zprávy</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RDS_CURRENT_AFFAIRS</source>
        <extracomment>Current affairs</extracomment>
        <translation>Publicistika</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RDS_INFORMATION</source>
        <extracomment>Information</extracomment>
        <translation>Informace</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RDS_SPORT</source>
        <extracomment>Sport</extracomment>
        <translation>Sport</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RDS_EDUCATION</source>
        <extracomment>Education</extracomment>
        <translation>Vzdělávání</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RDS_DRAMA</source>
        <extracomment>Drama</extracomment>
        <translation>Rozhlasová hra</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RDS_CULTURE</source>
        <extracomment>Culture</extracomment>
        <translation>Kultura</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RDS_SCIENCE</source>
        <extracomment>Science</extracomment>
        <translation>Věda</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RDS_VARIED</source>
        <extracomment>Varied</extracomment>
        <translation>Zábava</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RDS_POP_MUSIC</source>
        <extracomment>Pop music</extracomment>
        <translation>Pop</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RDS_ROCK_MUSIC</source>
        <extracomment>Rock music</extracomment>
        <translation>Rock</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RDS_EASY_LISTENING</source>
        <extracomment>Easy listening</extracomment>
        <translation>Lehká hudba</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RDS_LIGHT_CLASSICAL</source>
        <extracomment>Light classical</extracomment>
        <translation>Lehká klasika</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RDS_SERIOUS_CLASSICAL</source>
        <extracomment>Serious classical</extracomment>
        <translation>Vážná hudba</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RDS_OTHER_MUSIC</source>
        <extracomment>Other music</extracomment>
        <translation>Jiná hudba</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RDS_WEATHER</source>
        <extracomment>Weather</extracomment>
        <translation>Počasí</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RDS_FINANCE</source>
        <extracomment>Finance</extracomment>
        <translation>Ekonomika</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RDS_CHILDRENS_PROGRAMMES</source>
        <extracomment>Children's programmes</extracomment>
        <translation>Pro děti</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RDS_SOCIAL_AFFAIRS</source>
        <extracomment>Social affairs</extracomment>
        <translation>Společnost</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RDS_RELIGION</source>
        <extracomment>Religion</extracomment>
        <translation>Náboženství</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RDS_PHONE_IN</source>
        <extracomment>Phone-in</extracomment>
        <translation>Telefonáty posluchačů</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RDS_TRAVEL</source>
        <extracomment>Travel</extracomment>
        <translation>Cestování</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RDS_LEISURE</source>
        <extracomment>Leisure</extracomment>
        <translation>Volný čas</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RDS_JAZZ_MUSIC</source>
        <extracomment>Jazz music</extracomment>
        <translation>Jazz</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RDS_COUNTRY_MUSIC</source>
        <extracomment>Country music</extracomment>
        <translation>Country</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RDS_NATIONAL_MUSIC</source>
        <extracomment>National music</extracomment>
        <translation>Národní hudba</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RDS_OLDIES_MUSIC</source>
        <extracomment>Oldies music</extracomment>
        <translation>Oldies</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RDS_FOLK_MUSIC</source>
        <extracomment>Folk music</extracomment>
        <translation>Lidová hudba</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RDS_DOCUMENTARY</source>
        <extracomment>Documentary</extracomment>
        <translation>Dokumenty</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RDS_ALARM_TEST</source>
        <extracomment>Alarm test</extracomment>
        <translation>Zkouška poplachu</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RDS_ALARM</source>
        <extracomment>Alarm</extracomment>
        <translation>Poplach</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RBDS_NEWS</source>
        <extracomment>News</extracomment>
        <translation>Zprávy</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RBDS_INFORMATION</source>
        <extracomment>Information</extracomment>
        <translation>Informace</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RBDS_SPORTS</source>
        <extracomment>Sports</extracomment>
        <translation>Sport</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RBDS_TALK</source>
        <extracomment>Talk</extracomment>
        <translation>Diskuse</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RBDS_ROCK</source>
        <extracomment>Rock</extracomment>
        <translation>Rock</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RBDS_CLASSIC_ROCK</source>
        <extracomment>Classic rock</extracomment>
        <translation>Klasický rock</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RBDS_ADULT_HITS</source>
        <extracomment>Adult hits</extracomment>
        <translation>Hity pro dospělé</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RBDS_SOFT_ROCK</source>
        <extracomment>Soft rock</extracomment>
        <translation>Soft rock</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RBDS_TOP_40</source>
        <extracomment>Top 40</extracomment>
        <translation>Top 40</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RBDS_COUNTRY</source>
        <extracomment>Country</extracomment>
        <translation>Country</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RBDS_OLDIES</source>
        <extracomment>Oldies</extracomment>
        <translation>Oldies</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RBDS_SOFT</source>
        <extracomment>Soft</extracomment>
        <translation>Klidná hudba</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RBDS_NOSTALGIA</source>
        <extracomment>Nostalgia</extracomment>
        <translation>Nostalgie</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RBDS_JAZZ</source>
        <extracomment>Jazz</extracomment>
        <translation>Jazz</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RBDS_CLASSICAL</source>
        <extracomment>Classical</extracomment>
        <translation>Klasická hudba</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RBDS_RHYTHM_AND_BLUES</source>
        <extracomment>Rhythm and blues</extracomment>
        <translation>Rhythm and blues</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RBDS_SOFT_RHYTHM_AND_BLUES</source>
        <extracomment>Soft rhythm and blues</extracomment>
        <translation>Soft rhythm and blues</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RBDS_FOREIGN_LANGUAGE</source>
        <extracomment>Foreign language</extracomment>
        <translation>Cizí jazyk</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RBDS_RELIGIOUS_MUSIC</source>
        <extracomment>Religious music</extracomment>
        <translation>Duchovní hudba</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RBDS_RELIGIOUS_TALK</source>
        <extracomment>Religious talk</extracomment>
        <translation>Duchovní slovo</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RBDS_PERSONALITY</source>
        <extracomment>Personality</extracomment>
        <translation>Osobnosti</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RBDS_PUBLIC</source>
        <extracomment>Public</extracomment>
        <translation>Veřejnoprávní</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RBDS_COLLEGE</source>
        <extracomment>College</extracomment>
        <translation>Studentské rádio</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RBDS_WEATHER</source>
        <extracomment>Weather</extracomment>
        <translation>Počasí</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RBDS_EMERGENCY_TEST</source>
        <extracomment>Emergency test</extracomment>
        <translation>Zkouška tísně</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RBDS_EMERGENCY</source>
        <extracomment>Emergency</extracomment>
        <translation>Tísňové vysílání</translation>
    </message>
    <message>
        <source>FMT_RID_CMDLINE_UNEXPECTED_ARGUMENT_1</source>
        <extracomment>unexpected argument '%1' (see --help)</extracomment>
        <translation>neočekávaný argument „%1“ (viz --help)</translation>
    </message>
    <message>
        <source>FMT_RID_CMDLINE_1_NEEDS_A_VALUE</source>
        <extracomment>%1 needs a value (see --help)</extracomment>
        <translation>%1 vyžaduje hodnotu (viz --help)</translation>
    </message>
    <message>
        <source>FMT_RID_CMDLINE_1_NEEDS_A_FILE_NAME</source>
        <extracomment>%1 needs a file name (see --help)</extracomment>
        <translation>%1 vyžaduje název souboru (viz --help)</translation>
    </message>
    <message>
        <source>TXT_RID_CMDLINE_ONE_PRESET_FILE_OPTION</source>
        <extracomment>give one of --export-presets and --import-presets, once (see --help)</extracomment>
        <translation>zadejte --export-presets nebo --import-presets, jen jednou (viz --help)</translation>
    </message>
    <message>
        <source>FMT_RID_CMDLINE_SLEEP_TAKES_0_TO_1_NOT_2</source>
        <extracomment>--sleep takes whole minutes from 0 to %1, not '%2'</extracomment>
        <translation>--sleep bere celé minuty od 0 do %1, ne „%2“</translation>
    </message>
    <message>
        <source>FMT_RID_CMDLINE_SCALE_TAKES_1_TO_1_NOT_2</source>
        <extracomment>--scale takes a whole number from 1 to %1, not '%2'</extracomment>
        <translation>--scale bere celé číslo od 1 do %1, ne „%2“</translation>
    </message>
    <message>
        <source>FMT_RID_CMDLINE_QT_OPTION_1_NEEDS_A_VALUE</source>
        <extracomment>%1 needs a value</extracomment>
        <translation>%1 vyžaduje hodnotu</translation>
    </message>
    <message>
        <source>FMT_RID_CMDLINE_UNKNOWN_OPTION_1</source>
        <extracomment>unknown option '%1' (see --help)</extracomment>
        <translation>neznámá volba „%1“ (viz --help)</translation>
    </message>
    <message>
        <source>TXT_RID_CMDLINE_PRESET_FILE_ALONE</source>
        <extracomment>a preset file option goes alone, without commands (see --help)</extracomment>
        <translation>volba souboru předvoleb stojí sama, bez příkazů (viz --help)</translation>
    </message>
    <message>
        <source>FMT_RID_CMDLINE_SLEEP_TAKES_WHOLE_MINUTES_1</source>
        <extracomment>the sleep timer takes whole minutes, not '%1'</extracomment>
        <translation>časovač vypnutí bere celé minuty, ne „%1“</translation>
    </message>
    <message>
        <source>FMT_RID_CMDLINE_RUNNING_RADIO_DID_NOT_TAKE_1_2</source>
        <extracomment>the running radio did not take %1: %2</extracomment>
        <translation>běžící rádio nepřijalo %1: %2</translation>
    </message>
    <message>
        <source>TXT_RID_CMDLINE_IT_TAKES_NO_COMMANDS</source>
        <extracomment>it takes no commands</extracomment>
        <translation>nepřijímá příkazy</translation>
    </message>
    <message>
        <source>TXT_RID_CMDLINE_THE_RADIO_COULD_NOT_START</source>
        <extracomment>the radio could not start</extracomment>
        <translation>rádio se nepodařilo spustit</translation>
    </message>
    <message>
        <source>FMT_RID_CMDLINE_UNKNOWN_COMMAND_1</source>
        <extracomment>unknown command '%1'</extracomment>
        <translation>neznámý příkaz „%1“</translation>
    </message>
    <message>
        <source>FMT_RID_CMDLINE_1_REFUSED</source>
        <extracomment>%1 refused</extracomment>
        <translation>%1 odmítnuto</translation>
    </message>
    <message>
        <source>FMT_RID_CMDLINE_A_RADIO_IS_RUNNING_PROCESS_1</source>
        <extracomment>a radio is running (process %1); the presets are changed by one program at a time</extracomment>
        <translation>běží rádio (proces %1); předvolby mění vždy jen jeden program</translation>
    </message>
    <message>
        <source>FMT_RID_CMDLINE_CANNOT_LOCK_THE_STATION_STORE_1</source>
        <extracomment>cannot lock the station store (%1)</extracomment>
        <translation>úložiště stanic nelze zamknout (%1)</translation>
    </message>
    <message>
        <source>TXT_RID_CMDLINE_THE_STATION_DATABASE_CANNOT_BE_OPENED</source>
        <extracomment>the station database cannot be opened</extracomment>
        <translation>databázi stanic nelze otevřít</translation>
    </message>
    <message>
        <source>FMT_RID_PRESETFILE_LINE_1_QUOTED_FIELD_NOT_CLOSED</source>
        <extracomment>line %1: quoted field not closed</extracomment>
        <translation>řádek %1: pole v uvozovkách není uzavřeno</translation>
    </message>
    <message>
        <source>FMT_RID_PRESETFILE_LINE_1_TEXT_AFTER_A_CLOSING_QUOTE</source>
        <extracomment>line %1: text after a closing quote</extracomment>
        <translation>řádek %1: text za uzavírací uvozovkou</translation>
    </message>
    <message>
        <source>FMT_RID_PRESETFILE_LINE_1_A_QUOTE_INSIDE_AN_UNQUOTED_FIELD</source>
        <extracomment>line %1: a quote inside an unquoted field</extracomment>
        <translation>řádek %1: uvozovka v poli bez uvozovek</translation>
    </message>
    <message>
        <source>FMT_RID_PRESETFILE_LINE_1_EMPTY_BAND_NAME</source>
        <extracomment>line %1: empty band name</extracomment>
        <translation>řádek %1: prázdný název pásma</translation>
    </message>
    <message>
        <source>FMT_RID_PRESETFILE_LINE_1_BAND_NAME_LONGER_THAN_2_CHARACTERS</source>
        <extracomment>line %1: band name longer than %2 characters</extracomment>
        <translation>řádek %1: název pásma delší než %2 znaků</translation>
    </message>
    <message>
        <source>FMT_RID_PRESETFILE_LINE_1_NAME_LONGER_THAN_2_CHARACTERS</source>
        <extracomment>line %1: name longer than %2 characters</extracomment>
        <translation>řádek %1: název delší než %2 znaků</translation>
    </message>
    <message>
        <source>FMT_RID_PRESETFILE_LINE_1_BAND_NAME_HOLDS_A_CONTROL_CHARACTER</source>
        <extracomment>line %1: band name holds a control character</extracomment>
        <translation>řádek %1: název pásma obsahuje řídicí znak</translation>
    </message>
    <message>
        <source>FMT_RID_PRESETFILE_LINE_1_NAME_HOLDS_A_CONTROL_CHARACTER</source>
        <extracomment>line %1: name holds a control character</extracomment>
        <translation>řádek %1: název obsahuje řídicí znak</translation>
    </message>
    <message>
        <source>FMT_RID_PRESETFILE_1_LINE_2_NOT_UTF8_TEXT</source>
        <extracomment>%1: line %2: not UTF-8 text</extracomment>
        <translation>%1: řádek %2: není text v UTF-8</translation>
    </message>
    <message>
        <source>FMT_RID_PRESETFILE_THE_FIRST_LINE_MUST_BE_1</source>
        <extracomment>line 1: the first line must be %1</extracomment>
        <translation>řádek 1: první řádek musí být %1</translation>
    </message>
    <message numerus="yes">
        <source>FMT_RID_PRESETFILE_LINE_1_2_FIELDS_EXPECTED_4</source>
        <extracomment>line %1: %2 fields, expected 4</extracomment>
        <translation>
            <numerusform>řádek %1: %2 pole, očekávána 4</numerusform>
            <numerusform>řádek %1: %2 pole, očekávána 4</numerusform>
            <numerusform>řádek %1: %2 polí, očekávána 4</numerusform>
        </translation>
    </message>
    <message>
        <source>FMT_RID_PRESETFILE_LINE_1_SLOT_2_IS_NOT_A_NUMBER</source>
        <extracomment>line %1: slot '%2' is not a number</extracomment>
        <translation>řádek %1: předvolba „%2“ není číslo</translation>
    </message>
    <message>
        <source>FMT_RID_PRESETFILE_LINE_1_SLOT_2_IS_OUTSIDE_1_9</source>
        <extracomment>line %1: slot %2 is outside 1-9</extracomment>
        <translation>řádek %1: předvolba %2 není v rozsahu 1–9</translation>
    </message>
    <message>
        <source>FMT_RID_PRESETFILE_LINE_1_FREQUENCY_2_IS_NOT_A_NUMBER</source>
        <extracomment>line %1: frequency '%2' is not a number of kHz</extracomment>
        <translation>řádek %1: frekvence „%2“ není číslo v kHz</translation>
    </message>
    <message>
        <source>FMT_RID_PRESETFILE_LINE_1_FREQUENCY_2_IS_OUTSIDE_THE_BAND_3_4</source>
        <extracomment>line %1: frequency %2 kHz is outside the band (%3-%4 kHz)</extracomment>
        <translation>řádek %1: frekvence %2 kHz je mimo pásmo (%3–%4 kHz)</translation>
    </message>
    <message>
        <source>FMT_RID_PRESETFILE_LINE_1_BAND_2_HAS_SLOT_3_TWICE</source>
        <extracomment>line %1: band '%2' has slot %3 twice</extracomment>
        <translation>řádek %1: pásmo „%2“ má předvolbu %3 dvakrát</translation>
    </message>
    <message>
        <source>TXT_RID_PRESETFILE_NO_PRESETS_AFTER_THE_FIRST_LINE</source>
        <extracomment>no presets after the first line</extracomment>
        <translation>za prvním řádkem nejsou žádné předvolby</translation>
    </message>
    <message>
        <source>FMT_RID_A11Y_1_EMPTY</source>
        <extracomment>%1 empty</extracomment>
        <translation>%1 prázdná</translation>
    </message>
    <message>
        <source>FMT_RID_A11Y_1_MHZ</source>
        <extracomment>%1 MHz</extracomment>
        <translation>%1 MHz</translation>
    </message>
    <message>
        <source>FMT_RID_A11Y_1_PRESET_2</source>
        <extracomment>%1, preset %2</extracomment>
        <translation>%1, předvolba %2</translation>
    </message>
    <message>
        <source>FMT_RID_A11Y_BAND_1_TO_2</source>
        <extracomment>Band %1 to %2</extracomment>
        <translation>Pásmo od %1 do %2</translation>
    </message>
    <message>
        <source>FMT_RID_A11Y_SIGNAL_1_OF_2</source>
        <extracomment>signal %1 of %2</extracomment>
        <translation>signál %1 z %2</translation>
    </message>
    <message>
        <source>FMT_RID_A11Y_SLEEP_OFF_AT_1</source>
        <extracomment>Sleep timer, off at %1</extracomment>
        <translation>Časovač vypnutí, vypnutí v %1</translation>
    </message>
    <message>
        <source>TXT_RID_A11Y_ACTION_HOLD</source>
        <extracomment>Hold</extracomment>
        <translation>Podržet</translation>
    </message>
    <message>
        <source>TXT_RID_A11Y_ACTION_HOLD_DESCRIPTION</source>
        <extracomment>Press and hold</extracomment>
        <translation>Stisknout a podržet</translation>
    </message>
    <message>
        <source>TXT_RID_A11Y_CENTRE</source>
        <extracomment>Centre</extracomment>
        <translation>Střed</translation>
    </message>
    <message>
        <source>TXT_RID_A11Y_DOWN</source>
        <extracomment>Down</extracomment>
        <translation>Dolů</translation>
    </message>
    <message>
        <source>TXT_RID_A11Y_FREQUENCY</source>
        <extracomment>Frequency</extracomment>
        <translation>Frekvence</translation>
    </message>
    <message>
        <source>TXT_RID_A11Y_HOLD_TO_REPEAT</source>
        <extracomment>Hold to keep stepping</extracomment>
        <translation>Podržením ladíte dál</translation>
    </message>
    <message>
        <source>TXT_RID_A11Y_HOLD_TO_SEEK</source>
        <extracomment>Hold to seek the next station</extracomment>
        <translation>Podržením vyhledáte další stanici</translation>
    </message>
    <message>
        <source>TXT_RID_A11Y_LEFT</source>
        <extracomment>Left</extracomment>
        <translation>Vlevo</translation>
    </message>
    <message>
        <source>TXT_RID_A11Y_MONO</source>
        <extracomment>Mono</extracomment>
        <translation>Mono</translation>
    </message>
    <message>
        <source>TXT_RID_A11Y_MUTED</source>
        <extracomment>Muted</extracomment>
        <translation>Ztlumeno</translation>
    </message>
    <message>
        <source>TXT_RID_A11Y_NEXT_PRESET</source>
        <extracomment>Next preset</extracomment>
        <translation>Další předvolba</translation>
    </message>
    <message>
        <source>TXT_RID_A11Y_PREVIOUS_PRESET</source>
        <extracomment>Previous preset</extracomment>
        <translation>Předchozí předvolba</translation>
    </message>
    <message>
        <source>TXT_RID_A11Y_RECORDING</source>
        <extracomment>Recording</extracomment>
        <translation>Nahrává se</translation>
    </message>
    <message>
        <source>TXT_RID_A11Y_RECORDING_STOPPED</source>
        <extracomment>Recording stopped</extracomment>
        <translation>Nahrávání zastaveno</translation>
    </message>
    <message>
        <source>TXT_RID_A11Y_RIGHT</source>
        <extracomment>Right</extracomment>
        <translation>Vpravo</translation>
    </message>
    <message>
        <source>TXT_RID_A11Y_SLEEP_TIMER_OFF</source>
        <extracomment>Sleep timer off</extracomment>
        <translation>Časovač vypnutí vypnut</translation>
    </message>
    <message>
        <source>TXT_RID_A11Y_SOUND_ON</source>
        <extracomment>Sound on</extracomment>
        <translation>Zvuk zapnut</translation>
    </message>
    <message>
        <source>TXT_RID_A11Y_STEREO</source>
        <extracomment>Stereo</extracomment>
        <translation>Stereo</translation>
    </message>
    <message>
        <source>TXT_RID_A11Y_STOP_SCAN</source>
        <extracomment>Stop scan</extracomment>
        <translation>Zastavit prohledávání</translation>
    </message>
    <message>
        <source>TXT_RID_A11Y_TUNE_DOWN</source>
        <extracomment>Tune down</extracomment>
        <translation>Ladit dolů</translation>
    </message>
    <message>
        <source>TXT_RID_A11Y_TUNE_UP</source>
        <extracomment>Tune up</extracomment>
        <translation>Ladit nahoru</translation>
    </message>
    <message>
        <source>TXT_RID_A11Y_UP</source>
        <extracomment>Up</extracomment>
        <translation>Nahoru</translation>
    </message>
    <message>
        <source>TXT_RID_INSTRUCTIONALTXT_NO_STATION_FOUND</source>
        <extracomment>No station found.</extracomment>
        <translation>Nenalezena žádná stanice.</translation>
    </message>
    <message>
        <source>TXT_RID_OPTION_ALTERNATIVE_FREQUENCIES</source>
        <extracomment>Alternative Frequencies</extracomment>
        <translation>Alternativní frekvence</translation>
    </message>
    <message>
        <source>FMT_RID_CMDLINE_ALREADY_RUNNING_AS_PROCESS_1_ON_2_THIS_COPY_ENDS</source>
        <extracomment>already running as process %1 on %2; this copy ends</extracomment>
        <translation>již běží jako proces %1 nad %2; tato kopie končí</translation>
    </message>
    <message>
        <source>FMT_RID_CMDLINE_ALREADY_RUNNING_AS_PROCESS_1_ON_2_NO_BUS</source>
        <extracomment>already running as process %1 on %2; without a session bus the commands cannot reach it</extracomment>
        <translation>již běží jako proces %1 nad %2; bez sběrnice sezení se k němu příkazy nedostanou</translation>
    </message>
    <message>
        <source>TXT_RID_CMDLINE_NO_DISPLAY_TO_SHOW_THE_RADIO_ON</source>
        <extracomment>no display to show the radio on (neither DISPLAY nor WAYLAND_DISPLAY is set)</extracomment>
        <translation>není displej, na kterém rádio ukázat (není nastaveno DISPLAY ani WAYLAND_DISPLAY)</translation>
    </message>
    <message>
        <source>TXT_RID_CMDLINE_HELP</source>
        <extracomment>Usage: fmradio [OPTION]... [COMMAND]...
An FM radio with station presets in bands.

  --tuner=BACKEND         the receiver: auto, simulated, v4l2[:DEVICE],
                          rtlsdr[:INDEX], rtltcp:HOST:PORT or
                          iq:FILE,rate=R,centre=F; --tuner=list shows them
  --scale=N               draw the phone screen N times its size (1 to 4;
                          default: a third of the screen)
  --export-presets=FILE   write every band's presets to FILE (CSV) and end
  --import-presets=FILE   add the bands of FILE (CSV) as new bands and end
                          (a radio that runs does either itself)
  -h, --help              show this help and end
  --version               show the version and licence and end
  -platform NAME          Qt's own options (-platform, -display, -style, ...)
                          go to Qt

Commands, given to the radio that runs, with no display needed (without a
radio running, the radio starts and then acts):
  --record                start recording what is received
  --stop-recording        end the recording
  --sleep=MINUTES         quit after MINUTES (0 to 1440), saving as Quit does,
                          the last 30 s fading the sound out; --sleep=0
                          cancels the sleep timer
  --auto-store            store the strongest stations in a new band

Exit status: 0 when the radio ended, or a running one was raised or took the
commands; 1 when the running radio refused a command, a preset file could not
be written or read (one line on standard error says why), or there is no
display to show the radio on; 2 for a bad option or a named tuner that cannot
be used.
</extracomment>
        <translation>Použití: fmradio [VOLBA]... [PŘÍKAZ]...
FM rádio s předvolbami stanic v pásmech.

  --tuner=BACKEND         přijímač: auto, simulated, v4l2[:DEVICE],
                          rtlsdr[:INDEX], rtltcp:HOST:PORT nebo
                          iq:FILE,rate=R,centre=F; --tuner=list je vypíše
  --scale=N               vykreslí obrazovku telefonu N-krát zvětšenou
                          (1 až 4; výchozí: třetina obrazovky)
  --export-presets=FILE   zapíše předvolby všech pásem do FILE (CSV)
                          a skončí
  --import-presets=FILE   přidá pásma ze FILE (CSV) jako nová pásma
                          a skončí (běžící rádio udělá obojí samo)
  -h, --help              zobrazí tuto nápovědu a skončí
  --version               zobrazí verzi a licenci a skončí
  -platform NAME          vlastní volby Qt (-platform, -display, -style, ...)
                          jdou do Qt

Příkazy pro běžící rádio, bez potřeby displeje (když rádio neběží, spustí
se a pak je provede):
  --record                začne nahrávat přijímaný zvuk
  --stop-recording        ukončí nahrávání
  --sleep=MINUTES         skončí po MINUTES (0 až 1440), uloží jako při
                          ukončení a posledních 30 s zvuk ztlumí;
                          --sleep=0 zruší časovač vypnutí
  --auto-store            uloží nejsilnější stanice do nového pásma

Návratový kód: 0, když rádio skončilo nebo bylo běžící rádio přeneseno do
popředí či přijalo příkazy; 1, když běžící rádio odmítlo příkaz, soubor
předvoleb nešlo zapsat nebo přečíst (jeden řádek na standardním chybovém
výstupu řekne proč) nebo není displej, na kterém rádio ukázat; 2 při chybné
volbě nebo zadaném tuneru, který nelze použít.
</translation>
    </message>
    <message>
        <source>FMT_RID_TUNER_1_2</source>
        <extracomment>tuner %1: %2</extracomment>
        <translation>tuner %1: %2</translation>
    </message>
    <message>
        <source>FMT_RID_TUNER_UNKNOWN_1_USE_2</source>
        <extracomment>unknown tuner '%1' (use %2)</extracomment>
        <translation>neznámý tuner „%1“ (použijte %2)</translation>
    </message>
    <message>
        <source>TXT_RID_TUNER_NO_V4L2_RECEIVER</source>
        <extracomment>no V4L2 FM receiver found</extracomment>
        <translation>nebyl nalezen žádný přijímač FM V4L2</translation>
    </message>
    <message>
        <source>TXT_RID_TUNER_SIMULATED</source>
        <extracomment>the simulated tuner</extracomment>
        <translation>simulovaný tuner</translation>
    </message>
    <message>
        <source>TXT_RID_TUNER_NONE_FOUND</source>
        <extracomment>no FM receiver or RTL-SDR dongle found</extracomment>
        <translation>nebyl nalezen žádný přijímač FM ani klíč RTL-SDR</translation>
    </message>
    <message>
        <source>FMT_RID_TUNER_CANNOT_FIND_1_2</source>
        <extracomment>cannot find %1: %2</extracomment>
        <translation>%1 nelze najít: %2</translation>
    </message>
    <message>
        <source>FMT_RID_TUNER_CANNOT_CONNECT_TO_1_2_3</source>
        <extracomment>cannot connect to %1:%2: %3</extracomment>
        <translation>nelze se připojit k %1:%2: %3</translation>
    </message>
    <message>
        <source>FMT_RID_TUNER_1_2_SENT_NOTHING_FOR_3_MS</source>
        <extracomment>%1:%2 sent nothing for %3 ms</extracomment>
        <translation>%1:%2 nic neposlal po dobu %3 ms</translation>
    </message>
    <message>
        <source>FMT_RID_TUNER_1_2_CLOSED_THE_CONNECTION</source>
        <extracomment>%1:%2 closed the connection</extracomment>
        <translation>%1:%2 ukončil spojení</translation>
    </message>
    <message>
        <source>FMT_RID_TUNER_1_2_TAKES_NO_COMMANDS</source>
        <extracomment>%1:%2 takes no commands</extracomment>
        <translation>%1:%2 nepřijímá příkazy</translation>
    </message>
    <message>
        <source>FMT_RID_TUNER_CANNOT_SEND_TO_1_2_3</source>
        <extracomment>cannot send to %1:%2: %3</extracomment>
        <translation>nelze odeslat na %1:%2: %3</translation>
    </message>
    <message>
        <source>FMT_RID_TUNER_1_2_IS_NOT_AN_RTL_TCP_SERVER</source>
        <extracomment>%1:%2 is not an rtl_tcp server</extracomment>
        <translation>%1:%2 není server rtl_tcp</translation>
    </message>
    <message>
        <source>FMT_RID_TUNER_SIGNAL_PROCESSING_MISSING_1</source>
        <extracomment>the software receiver's signal processing is missing: %1</extracomment>
        <translation>chybí zpracování signálu softwarového přijímače: %1</translation>
    </message>
    <message>
        <source>FMT_RID_TUNER_BAD_OPTION_1</source>
        <extracomment>bad option "%1"</extracomment>
        <translation>chybná volba „%1“</translation>
    </message>
    <message>
        <source>TXT_RID_TUNER_NO_FILE_NAMED</source>
        <extracomment>no file named</extracomment>
        <translation>není uveden žádný soubor</translation>
    </message>
    <message>
        <source>TXT_RID_TUNER_NO_SAMPLE_RATE</source>
        <extracomment>no sample rate (rate=...)</extracomment>
        <translation>chybí vzorkovací frekvence (rate=...)</translation>
    </message>
    <message>
        <source>TXT_RID_TUNER_NO_CENTRE</source>
        <extracomment>no centre frequency (centre=...)</extracomment>
        <translation>chybí středová frekvence (centre=...)</translation>
    </message>
    <message>
        <source>FMT_RID_TUNER_1_IS_NOT_HOST_PORT</source>
        <extracomment>"%1" is not HOST:PORT</extracomment>
        <translation>„%1“ není HOST:PORT</translation>
    </message>
    <message>
        <source>FMT_RID_TUNER_1_IS_NOT_A_DONGLE_NUMBER</source>
        <extracomment>"%1" is not a dongle number</extracomment>
        <translation>„%1“ není číslo klíče</translation>
    </message>
    <message>
        <source>FMT_RID_TUNER_1_IS_NOT_A_SOFTWARE_RECEIVER</source>
        <extracomment>"%1" is not a software receiver</extracomment>
        <translation>„%1“ není softwarový přijímač</translation>
    </message>
    <message>
        <source>FMT_RID_TUNER_1_IS_NOT_A_WAV_FILE</source>
        <extracomment>%1 is not a WAV file</extracomment>
        <translation>%1 není soubor WAV</translation>
    </message>
    <message>
        <source>FMT_RID_TUNER_1_HAS_NO_2_CHUNK</source>
        <extracomment>%1 has no %2 chunk</extracomment>
        <translation>%1 nemá blok %2</translation>
    </message>
    <message>
        <source>FMT_RID_TUNER_1_HAS_A_BROKEN_FMT_CHUNK</source>
        <extracomment>%1 has a broken fmt chunk</extracomment>
        <translation>%1 má poškozený blok fmt</translation>
    </message>
    <message>
        <source>FMT_RID_TUNER_1_HAS_A_SHORT_FMT_CHUNK</source>
        <extracomment>%1 has a short fmt chunk</extracomment>
        <translation>%1 má příliš krátký blok fmt</translation>
    </message>
    <message>
        <source>FMT_RID_TUNER_1_HAS_2_CHANNELS</source>
        <extracomment>%1 has %2 channels, I/Q needs 2</extracomment>
        <translation>%1 má kanálů: %2, I/Q potřebuje 2</translation>
    </message>
    <message>
        <source>FMT_RID_TUNER_1_2_BIT_FORMAT_3_NOT_SUPPORTED</source>
        <extracomment>%1: %2-bit samples of format %3 are not supported</extracomment>
        <translation>%1: %2bitové vzorky ve formátu %3 nejsou podporovány</translation>
    </message>
    <message>
        <source>FMT_RID_TUNER_1_IS_RECORDED_AT_2_HZ</source>
        <extracomment>%1 is recorded at %2 Hz, not at the rate given</extracomment>
        <translation>%1 je nahrán při %2 Hz, ne při zadané frekvenci</translation>
    </message>
    <message>
        <source>FMT_RID_TUNER_1_HAS_DATA_BEFORE_FMT</source>
        <extracomment>%1 has its data before its fmt chunk</extracomment>
        <translation>%1 má data před blokem fmt</translation>
    </message>
    <message>
        <source>FMT_RID_TUNER_1_IS_CUT_SHORT</source>
        <extracomment>%1 is cut short: its data does not fill its last sample</extracomment>
        <translation>%1 je useknutý: data nevyplňují poslední vzorek</translation>
    </message>
    <message>
        <source>FMT_RID_TUNER_1_HAS_A_BROKEN_CHUNK</source>
        <extracomment>%1 has a broken chunk</extracomment>
        <translation>%1 má poškozený blok</translation>
    </message>
    <message>
        <source>FMT_RID_TUNER_1_SIZE_2_NOT_WHOLE_3_BYTE_SAMPLES</source>
        <extracomment>%1: its size (%2 bytes) is not a whole number of %3-byte samples</extracomment>
        <translation>%1: velikost (%2 bajtů) není celým počtem %3bajtových vzorků</translation>
    </message>
    <message>
        <source>FMT_RID_TUNER_1_HOLDS_NO_SAMPLES</source>
        <extracomment>%1 holds no samples</extracomment>
        <translation>%1 neobsahuje žádné vzorky</translation>
    </message>
    <message>
        <source>FMT_RID_TUNER_RATE_1_OUTSIDE_2_TO_3</source>
        <extracomment>a sample rate of %1 Hz is outside %2 to %3 Hz</extracomment>
        <translation>vzorkovací frekvence %1 Hz je mimo rozsah %2 až %3 Hz</translation>
    </message>
    <message>
        <source>FMT_RID_TUNER_CENTRE_1_OUTSIDE_2_TO_3</source>
        <extracomment>a centre of %1 Hz is outside %2 to %3 Hz</extracomment>
        <translation>středová frekvence %1 Hz je mimo rozsah %2 až %3 Hz</translation>
    </message>
    <message>
        <source>TXT_RID_TUNER_LIBRTLSDR_CANNOT_BE_LOADED</source>
        <extracomment>librtlsdr cannot be loaded</extracomment>
        <translation>librtlsdr nelze načíst</translation>
    </message>
    <message>
        <source>FMT_RID_TUNER_NO_DONGLE_1_2_FOUND</source>
        <extracomment>there is no RTL-SDR dongle %1 (%2 found)</extracomment>
        <translation>klíč RTL-SDR %1 neexistuje (nalezeno: %2)</translation>
    </message>
    <message>
        <source>TXT_RID_TUNER_NO_DONGLE_FOUND</source>
        <extracomment>no RTL-SDR dongle found</extracomment>
        <translation>nebyl nalezen žádný klíč RTL-SDR</translation>
    </message>
    <message>
        <source>FMT_RID_TUNER_CANNOT_OPEN_DONGLE_1</source>
        <extracomment>cannot open RTL-SDR dongle %1 (in use, or no access to it)</extracomment>
        <translation>klíč RTL-SDR %1 nelze otevřít (používá se, nebo k němu není přístup)</translation>
    </message>
    <message>
        <source>FMT_RID_TUNER_DONGLE_1_REFUSES_RATE_2</source>
        <extracomment>RTL-SDR dongle %1 refuses a sample rate of %2 Hz</extracomment>
        <translation>klíč RTL-SDR %1 odmítá vzorkovací frekvenci %2 Hz</translation>
    </message>
    <message>
        <source>FMT_RID_TUNER_DONGLE_1_REFUSES_CORRECTION_2</source>
        <extracomment>RTL-SDR dongle %1 refuses a correction of %2 ppm</extracomment>
        <translation>klíč RTL-SDR %1 odmítá korekci %2 ppm</translation>
    </message>
    <message>
        <source>FMT_RID_TUNER_DONGLE_1_REFUSES_GAIN</source>
        <extracomment>RTL-SDR dongle %1 refuses the gain setting</extracomment>
        <translation>klíč RTL-SDR %1 odmítá nastavení zisku</translation>
    </message>
    <message>
        <source>FMT_RID_TUNER_DONGLE_1_REFUSES_FREQUENCY_2</source>
        <extracomment>RTL-SDR dongle %1 refuses the frequency %2 Hz</extracomment>
        <translation>klíč RTL-SDR %1 odmítá frekvenci %2 Hz</translation>
    </message>
    <message>
        <source>FMT_RID_TUNER_DONGLE_1_CANNOT_STREAM</source>
        <extracomment>RTL-SDR dongle %1 cannot start streaming</extracomment>
        <translation>klíč RTL-SDR %1 nemůže začít přenos</translation>
    </message>
    <message>
        <source>TXT_RID_TUNER_NOT_A_V4L2_DEVICE</source>
        <extracomment>is not a V4L2 device</extracomment>
        <translation>není zařízení V4L2</translation>
    </message>
    <message>
        <source>TXT_RID_TUNER_NOT_A_RADIO_DEVICE</source>
        <extracomment>is not a radio device</extracomment>
        <translation>není rádiové zařízení</translation>
    </message>
    <message>
        <source>TXT_RID_TUNER_HAS_NO_TUNER</source>
        <extracomment>has no tuner</extracomment>
        <translation>nemá tuner</translation>
    </message>
    <message>
        <source>TXT_RID_TUNER_HAS_NO_FM_RANGE</source>
        <extracomment>has no FM range</extracomment>
        <translation>nemá pásmo FM</translation>
    </message>
</context>
</TS>
