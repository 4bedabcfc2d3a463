<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>fmradio</name>
    <message>
        <source>FMT_RID_HEADER_1_STATION_PRESETS</source>
        <extracomment>%1 Station Presets</extracomment>
        <translation>%1 – zapisane stacje</translation>
    </message>
    <message>
        <source>FMT_RID_INSTRUCTIONALTXT_1_2_THE_RADIO_PLAYS_AGAIN_WHEN_IT_IS_BACK</source>
        <extracomment>%1: %2 The radio plays again when it is back.</extracomment>
        <translation>%1: %2 Radio zagra ponownie, gdy odbiornik wróci.</translation>
    </message>
    <message>
        <source>FMT_RID_INSTRUCTIONALTXT_1_2_THE_RADIO_PLAYS_THE_SIMULATED_TUNER</source>
        <extracomment>%1: %2 The radio plays the simulated tuner.</extracomment>
        <translation>%1: %2 Radio korzysta z symulowanego tunera.</translation>
    </message>
    <message>
        <source>FMT_RID_INSTRUCTIONALTXT_1_STORED_AS_PRESET_2</source>
        <extracomment>%1 stored as preset %2</extracomment>
        <translation>%1 zapisano pod numerem %2</translation>
    </message>
    <message>
        <source>FMT_RID_INSTRUCTIONALTXT_THE_STATIONS_IN_1_CANNOT_BE_READ</source>
        <extracomment>The stations in %1 cannot be read. The radio starts with empty bands and leaves the file as it is.</extracomment>
        <translation>Nie można odczytać stacji z %1. Radio startuje z pustymi pasmami i nie zmienia pliku.</translation>
    </message>
    <message>
        <source>FMT_RID_INSTRUCTIONALTXT_VOLUME_1</source>
        <extracomment>Volume %1</extracomment>
        <translation>Głośność %1</translation>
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
        <translation>Stacja %1</translation>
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
        <translation>Wyłącz za %1</translation>
    </message>
    <message>
        <source>TXT_RID_HEADER_BAND_NAME</source>
        <extracomment>Band Name</extracomment>
        <translation>Nazwa pasma</translation>
    </message>
    <message>
        <source>TXT_RID_HEADER_DUPLICATE_NAME</source>
        <extracomment>Duplicate Name</extracomment>
        <translation>Nazwa zajęta</translation>
    </message>
    <message>
        <source>TXT_RID_HEADER_PRESET_NAME</source>
        <extracomment>Preset Name</extracomment>
        <translation>Nazwa stacji</translation>
    </message>
    <message>
        <source>TXT_RID_HEADER_PRESET_STORED</source>
        <extracomment>Preset Stored</extracomment>
        <translation>Stacja zapisana</translation>
    </message>
    <message>
        <source>TXT_RID_HEADER_RADIO</source>
        <extracomment>FM Radio</extracomment>
        <translation>Radio FM</translation>
    </message>
    <message>
        <source>TXT_RID_HEADER_RADIO_UNAVAILABLE</source>
        <extracomment>Radio Unavailable</extracomment>
        <translation>Radio niedostępne</translation>
    </message>
    <message>
        <source>TXT_RID_HEADER_RECEIVER_GONE</source>
        <extracomment>Receiver Gone</extracomment>
        <translation>Odbiornik odłączony</translation>
    </message>
    <message>
        <source>TXT_RID_HEADER_RECEIVER_NOT_USED</source>
        <extracomment>Receiver Not Used</extracomment>
        <translation>Odbiornik nieużywany</translation>
    </message>
    <message>
        <source>TXT_RID_HEADER_STATIONS_NOT_LOADED</source>
        <extracomment>Stations Not Loaded</extracomment>
        <translation>Stacje niewczytane</translation>
    </message>
    <message>
        <source>TXT_RID_HEADER_STATION_PRESET_LIST</source>
        <extracomment>Station Preset List</extracomment>
        <translation>Lista stacji</translation>
    </message>
    <message>
        <source>TXT_RID_INSTRUCTIONALTXT_ENTER_BAND_NAME</source>
        <extracomment>Enter Band Name:</extracomment>
        <translation>Podaj nazwę pasma:</translation>
    </message>
    <message>
        <source>TXT_RID_INSTRUCTIONALTXT_ENTER_PRESET_NAME</source>
        <extracomment>Enter Preset Name:</extracomment>
        <translation>Podaj nazwę stacji:</translation>
    </message>
    <message>
        <source>TXT_RID_INSTRUCTIONALTXT_NO_PERMISSION_FOR_THE_RECEIVER</source>
        <extracomment>There is no permission to use the receiver.</extracomment>
        <translation>Brak uprawnień do korzystania z odbiornika.</translation>
    </message>
    <message>
        <source>TXT_RID_INSTRUCTIONALTXT_PLEASE_PLUG_IN_RADIO_HEADSET_TO_ACCESS_THE_RADIO</source>
        <extracomment>Please plug in radio headset to access the radio.</extracomment>
        <translation>Podłącz słuchawki, aby słuchać radia.</translation>
    </message>
    <message>
        <source>TXT_RID_INSTRUCTIONALTXT_SELECT_BAND_TO_SEE_STORED_PRESETS</source>
        <extracomment>Select band to see stored presets.</extracomment>
        <translation>Wybierz pasmo, aby zobaczyć zapisane stacje.</translation>
    </message>
    <message>
        <source>TXT_RID_INSTRUCTIONALTXT_SELECT_WHEN_THE_RADIO_TURNS_OFF</source>
        <extracomment>Select when the radio turns off.</extracomment>
        <translation>Wybierz, kiedy radio ma się wyłączyć.</translation>
    </message>
    <message>
        <source>TXT_RID_INSTRUCTIONALTXT_THE_BAND_WAS_NOT_ABLE_TO_BE_RENAMED_PLEASE_TRY_AGAIN</source>
        <extracomment>The band was not able to be renamed. Please try again.</extracomment>
        <translation>Nie udało się zmienić nazwy pasma. Spróbuj ponownie.</translation>
    </message>
    <message>
        <source>TXT_RID_INSTRUCTIONALTXT_THE_LIST_OF_PRESETS_WAS_NOT_ABLE_TO_BE_CLEARED_PLEASE_TRY_AGAIN</source>
        <extracomment>The list of presets was not able to be cleared. Please try again.</extracomment>
        <translation>Nie udało się wyczyścić listy stacji. Spróbuj ponownie.</translation>
    </message>
    <message>
        <source>TXT_RID_INSTRUCTIONALTXT_THE_NAME_YOU_HAVE_SELECTED_IS_ALREADY_IN_USE_PLEASE_ENTER_A_NEW_BAND_NAME</source>
        <extracomment>The name you have selected is already in use. Please enter a new band name.</extracomment>
        <translation>Ta nazwa jest już używana. Podaj inną nazwę pasma.</translation>
    </message>
    <message>
        <source>TXT_RID_INSTRUCTIONALTXT_THE_PRESET_WAS_NOT_ABLE_TO_BE_CLEARED_PLEASE_TRY_AGAIN</source>
        <extracomment>The preset was not able to be cleared. Please try again.</extracomment>
        <translation>Nie udało się usunąć stacji. Spróbuj ponownie.</translation>
    </message>
    <message>
        <source>TXT_RID_INSTRUCTIONALTXT_THE_PRESET_WAS_NOT_ABLE_TO_BE_RENAMED_PLEASE_TRY_AGAIN</source>
        <extracomment>The preset was not able to be renamed. Please try again.</extracomment>
        <translation>Nie udało się zmienić nazwy stacji. Spróbuj ponownie.</translation>
    </message>
    <message>
        <source>TXT_RID_INSTRUCTIONALTXT_THE_PRESET_WAS_NOT_ABLE_TO_BE_STORED_PLEASE_TRY_AGAIN</source>
        <extracomment>The preset was not able to be stored. Please try again.</extracomment>
        <translation>Nie udało się zapisać stacji. Spróbuj ponownie.</translation>
    </message>
    <message>
        <source>TXT_RID_INSTRUCTIONALTXT_THE_RECEIVER_IS_BUSY</source>
        <extracomment>The receiver is busy: another program is using it.</extracomment>
        <translation>Odbiornik jest zajęty: używa go inny program.</translation>
    </message>
    <message>
        <source>TXT_RID_INSTRUCTIONALTXT_THE_RECEIVER_IS_NOT_THERE</source>
        <extracomment>The receiver is not there or has gone.</extracomment>
        <translation>Odbiornika nie ma lub został odłączony.</translation>
    </message>
    <message>
        <source>TXT_RID_INSTRUCTIONALTXT_THE_TUNER_CANNOT_BE_OPENED</source>
        <extracomment>The tuner cannot be opened.</extracomment>
        <translation>Nie można otworzyć tunera.</translation>
    </message>
    <message>
        <source>TXT_RID_INSTRUCTIONALTXT_WHILE_ANOTHER_AUDIO_APPLICATION_IS_RUNNING_RADIO_CANNOT_BE_ACCESSED</source>
        <extracomment>While another audio application is running, radio cannot be accessed.</extracomment>
        <translation>Gdy działa inna aplikacja dźwiękowa, radio jest niedostępne.</translation>
    </message>
    <message>
        <source>TXT_RID_INSTRUCTIONALTXT_WHILE_ON_THE_RADIO_PLAYER_SCREEN_PRESS_AND_HOLD_DESIRED_NUMBER_ON_KEYPAD_TO_STORE_A_STATION_PRESET</source>
        <extracomment>While on the radio player screen, press and hold the desired number (1-9) on the keypad to quickly store a station preset.</extracomment>
        <translation>Na ekranie radia przytrzymaj wybrany klawisz (1–9), aby szybko zapisać stację.</translation>
    </message>
    <message>
        <source>TXT_RID_INSTRUCTIONALTXT_WOULD_YOU_LIKE_TO_CLEAR_ALL_PRESET_STATIONS</source>
        <extracomment>Would you like to clear all preset stations?</extracomment>
        <translation>Czy usunąć wszystkie zapisane stacje?</translation>
    </message>
    <message>
        <source>TXT_RID_MEDIA_CONTROL_B_SCANNING</source>
        <extracomment>Scanning</extracomment>
        <translation>Skanowanie</translation>
    </message>
    <message>
        <source>TXT_RID_MEDIA_CONTROL_B_SEEKING</source>
        <extracomment>Seeking</extracomment>
        <translation>Wyszukiwanie</translation>
    </message>
    <message>
        <source>TXT_RID_OPTION_CANCEL</source>
        <extracomment>Cancel</extracomment>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>TXT_RID_OPTION_CLEAR</source>
        <extracomment>Clear</extracomment>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>TXT_RID_OPTION_CLEAR_ALL</source>
        <extracomment>Clear All</extracomment>
        <translation>Usuń wszystkie</translation>
    </message>
    <message>
        <source>TXT_RID_OPTION_HIDE</source>
        <extracomment>Hide</extracomment>
        <translation>Ukryj</translation>
    </message>
    <message>
        <source>TXT_RID_OPTION_MUTE_ASTERIK</source>
        <extracomment>Mute [*]</extracomment>
        <translation>Wycisz [*]</translation>
    </message>
    <message>
        <source>TXT_RID_OPTION_OFF</source>
        <extracomment>Off</extracomment>
        <translation>Wyłączony</translation>
    </message>
    <message>
        <source>TXT_RID_OPTION_PRESETS_LIST</source>
        <extracomment>Presets List</extracomment>
        <translation>Lista stacji</translation>
    </message>
    <message>
        <source>TXT_RID_OPTION_RENAME_BAND</source>
        <extracomment>Rename Band</extracomment>
        <translation>Zmień nazwę pasma</translation>
    </message>
    <message>
        <source>TXT_RID_OPTION_RENAME_PRESET</source>
        <extracomment>Rename Preset</extracomment>
        <translation>Zmień nazwę stacji</translation>
    </message>
    <message>
        <source>TXT_RID_OPTION_SCAN</source>
        <extracomment>Scan</extracomment>
        <translation>Skanuj</translation>
    </message>
    <message>
        <source>TXT_RID_OPTION_SCAN_PRESETS</source>
        <extracomment>Scan Presets</extracomment>
        <translation>Skanuj zapisane</translation>
    </message>
    <message>
        <source>TXT_RID_OPTION_SLEEP_TIMER</source>
        <extracomment>Sleep Timer</extracomment>
        <translation>Wyłącznik czasowy</translation>
    </message>
    <message>
        <source>TXT_RID_OPTION_STORE</source>
        <extracomment>Store</extracomment>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>TXT_RID_OPTION_SWITCH_BANDS_HASH</source>
        <extracomment>Switch Bands [#]</extracomment>
        <translation>Zmień pasmo [#]</translation>
    </message>
    <message>
        <source>TXT_RID_OPTION_SWITCH_TO_HEADSET</source>
        <extracomment>Switch to Headset</extracomment>
        <translation>Na słuchawki</translation>
    </message>
    <message>
        <source>TXT_RID_OPTION_SWITCH_TO_SPEAKER</source>
        <extracomment>Switch to Speaker</extracomment>
        <translation>Na głośnik</translation>
    </message>
    <message>
        <source>TXT_RID_OPTION_TUNE</source>
        <extracomment>Tune</extracomment>
        <translation>Słuchaj</translation>
    </message>
    <message>
        <source>TXT_RID_OPTION_UNMUTE_ASTERIK</source>
        <extracomment>Unmute [*]</extracomment>
        <translation>Włącz dźwięk [*]</translation>
    </message>
    <message>
        <source>TXT_RID_SM_LABEL_PLAYBACK_VOLUME</source>
        <extracomment>Playback Volume</extracomment>
        <translation>Głośność</translation>
    </message>
    <message>
        <source>TXT_RID_SOFTKEY_BACK</source>
        <extracomment>Back</extracomment>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>TXT_RID_SOFTKEY_CANCEL</source>
        <extracomment>Cancel</extracomment>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>TXT_RID_SOFTKEY_NO</source>
        <extracomment>No</extracomment>
        <translation>Nie</translation>
    </message>
    <message>
        <source>TXT_RID_SOFTKEY_OK</source>
        <extracomment>OK</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>TXT_RID_SOFTKEY_OPTIONS</source>
        <extracomment>Options</extracomment>
        <translation>Opcje</translation>
    </message>
    <message>
        <source>TXT_RID_SOFTKEY_SAVE</source>
        <extracomment>Save</extracomment>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>TXT_RID_SOFTKEY_SELECT</source>
        <extracomment>Select</extracomment>
        <translation>Wybierz</translation>
    </message>
    <message>
        <source>TXT_RID_SOFTKEY_YES</source>
        <extracomment>Yes</extracomment>
        <translation>Tak</translation>
    </message>
    <message>
        <source>TXT_RID_OPTION_RECORD</source>
        <extracomment>Record</extracomment>
        <translation>Nagrywaj</translation>
    </message>
    <message>
        <source>TXT_RID_OPTION_STOP_RECORDING</source>
        <extracomment>Stop Recording</extracomment>
        <translation>Zatrzymaj nagrywanie</translation>
    </message>
    <message>
        <source>TXT_RID_HEADER_RECORDING_STOPPED</source>
        <extracomment>Recording Stopped</extracomment>
        <translation>Nagrywanie zatrzymane</translation>
    </message>
    <message>
        <source>TXT_RID_HEADER_RECORDING_NOT_STARTED</source>
        <extracomment>Recording Not Started</extracomment>
        <translation>Nie można nagrywać</translation>
    </message>
    <message>
        <source>FMT_RID_INSTRUCTIONALTXT_RECORDING_STOPPED_STANDBY_1</source>
        <extracomment>The radio went to standby. The recording is kept in %1.</extracomment>
        <translation>Radio przeszło w stan czuwania. Nagranie zapisano w %1.</translation>
    </message>
    <message>
        <source>FMT_RID_INSTRUCTIONALTXT_RECORDING_STOPPED_DISK_FULL_1</source>
        <extracomment>The disk is full. The recording so far is kept in %1.</extracomment>
        <translation>Dysk jest pełny. Dotychczasowe nagranie zapisano w %1.</translation>
    </message>
    <message>
        <source>FMT_RID_INSTRUCTIONALTXT_RECORDING_STOPPED_FAILED_1_2</source>
        <extracomment>Writing the recording failed (%2). The recording so far is kept in %1.</extracomment>
        <translation>Zapis nagrania się nie powiódł (%2). Dotychczasowe nagranie zapisano w %1.</translation>
    </message>
    <message>
        <source>TXT_RID_OPTION_AUTO_STORE</source>
        <extracomment>Auto-Store</extracomment>
        <translation>Autozapis</translation>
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
        <translation>radio nie działa</translation>
    </message>
    <message>
        <source>TXT_RID_INSTRUCTIONALTXT_AUTO_STORE_RUNS_ALREADY</source>
        <extracomment>auto-store runs already</extracomment>
        <translation>autozapis już trwa</translation>
    </message>
    <message>
        <source>TXT_RID_INSTRUCTIONALTXT_THE_STATION_DATABASE_IS_NOT_LOADED</source>
        <extracomment>the station database is not loaded: nothing could be stored</extracomment>
        <translation>baza stacji nie jest wczytana: nie udało się nic zapisać</translation>
    </message>
    <message>
        <source>TXT_RID_INSTRUCTIONALTXT_THE_RADIO_IS_NOT_PLAYING</source>
        <extracomment>the radio is not playing (no headset, or in standby)</extracomment>
        <translation>radio nie gra (brak słuchawek lub stan czuwania)</translation>
    </message>
    <message>
        <source>TXT_RID_INSTRUCTIONALTXT_A_SEEK_OR_SCAN_RUNS</source>
        <extracomment>a seek or scan runs; stop it first</extracomment>
        <translation>trwa wyszukiwanie lub skanowanie; najpierw je zatrzymaj</translation>
    </message>
    <message>
        <source>TXT_RID_INSTRUCTIONALTXT_THE_RADIO_IS_QUITTING</source>
        <extracomment>the radio is quitting</extracomment>
        <translation>radio się zamyka</translation>
    </message>
    <message>
        <source>FMT_RID_INSTRUCTIONALTXT_THE_SLEEP_TIMER_TAKES_0_TO_1_MINUTES_NOT_2</source>
        <extracomment>the sleep timer takes 0 to %1 minutes, not %2</extracomment>
        <translation>wyłącznik czasowy przyjmuje od 0 do %1 minut, nie %2</translation>
    </message>
    <message>
        <source>TXT_RID_INSTRUCTIONALTXT_NO_SLEEP_TIMER_IS_SET</source>
        <extracomment>no sleep timer is set</extracomment>
        <translation>wyłącznik czasowy nie jest ustawiony</translation>
    </message>
    <message>
        <source>FMT_RID_INSTRUCTIONALTXT_ALREADY_RECORDING_TO_1</source>
        <extracomment>already recording to %1</extracomment>
        <translation>nagrywanie już trwa do %1</translation>
    </message>
    <message>
        <source>TXT_RID_INSTRUCTIONALTXT_NOTHING_TO_RECORD_SOUND_IN_HARDWARE</source>
        <extracomment>nothing to record: this receiver plays its sound in hardware</extracomment>
        <translation>nie ma czego nagrywać: ten odbiornik odtwarza dźwięk sprzętowo</translation>
    </message>
    <message>
        <source>TXT_RID_INSTRUCTIONALTXT_NOTHING_TO_RECORD_NOT_PLAYING</source>
        <extracomment>nothing to record: the radio is not playing</extracomment>
        <translation>nie ma czego nagrywać: radio nie gra</translation>
    </message>
    <message>
        <source>FMT_RID_INSTRUCTIONALTXT_CANNOT_MAKE_THE_FOLDER_1</source>
        <extracomment>cannot make the folder %1</extracomment>
        <translation>nie można utworzyć folderu %1</translation>
    </message>
    <message>
        <source>TXT_RID_INSTRUCTIONALTXT_NOT_RECORDING</source>
        <extracomment>not recording</extracomment>
        <translation>nagrywanie nie trwa</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RDS_NEWS</source>
        <extracomment>News</extracomment>
        <translation>Wiadomości</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RDS_CURRENT_AFFAIRS</source>
        <extracomment>Current affairs</extracomment>
        <translation>Publicystyka</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RDS_INFORMATION</source>
        <extracomment>Information</extracomment>
        <translation>Informacje</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RDS_SPORT</source>
        <extracomment>Sport</extracomment>
        <translation>Sport</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RDS_EDUCATION</source>
        <extracomment>Education</extracomment>
        <translation>Edukacja</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RDS_DRAMA</source>
        <extracomment>Drama</extracomment>
        <translation>Słuchowisko</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RDS_CULTURE</source>
        <extracomment>Culture</extracomment>
        <translation>Kultura</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RDS_SCIENCE</source>
        <extracomment>Science</extracomment>
        <translation>Nauka</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RDS_VARIED</source>
        <extracomment>Varied</extracomment>
        <translation>Rozrywka</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RDS_POP_MUSIC</source>
        <extracomment>Pop music</extracomment>
        <translation>Muzyka pop</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RDS_ROCK_MUSIC</source>
        <extracomment>Rock music</extracomment>
        <translation>Muzyka rockowa</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RDS_EASY_LISTENING</source>
        <extracomment>Easy listening</extracomment>
        <translation>Muzyka lekka</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RDS_LIGHT_CLASSICAL</source>
        <extracomment>Light classical</extracomment>
        <translation>Lekka klasyka</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RDS_SERIOUS_CLASSICAL</source>
        <extracomment>Serious classical</extracomment>
        <translation>Muzyka klasyczna</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RDS_OTHER_MUSIC</source>
        <extracomment>Other music</extracomment>
        <translation>Inna muzyka</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RDS_WEATHER</source>
        <extracomment>Weather</extracomment>
        <translation>Pogoda</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RDS_FINANCE</source>
        <extracomment>Finance</extracomment>
        <translation>Finanse</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RDS_CHILDRENS_PROGRAMMES</source>
        <extracomment>Children's programmes</extracomment>
        <translation>Dla dzieci</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RDS_SOCIAL_AFFAIRS</source>
        <extracomment>Social affairs</extracomment>
        <translation>Sprawy społeczne</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RDS_RELIGION</source>
        <extracomment>Religion</extracomment>
        <translation>Religia</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RDS_PHONE_IN</source>
        <extracomment>Phone-in</extracomment>
        <translation>Telefon słuchaczy</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RDS_TRAVEL</source>
        <extracomment>Travel</extracomment>
        <translation>Podróże</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RDS_LEISURE</source>
        <extracomment>Leisure</extracomment>
        <translation>Czas wolny</translation>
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
        <translation>Muzyka narodowa</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RDS_OLDIES_MUSIC</source>
        <extracomment>Oldies music</extracomment>
        <translation>Przeboje dawnych lat</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RDS_FOLK_MUSIC</source>
        <extracomment>Folk music</extracomment>
        <translation>Muzyka ludowa</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RDS_DOCUMENTARY</source>
        <extracomment>Documentary</extracomment>
        <translation>Dokument</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RDS_ALARM_TEST</source>
        <extracomment>Alarm test</extracomment>
        <translation>Test alarmu</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RDS_ALARM</source>
        <extracomment>Alarm</extracomment>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RBDS_NEWS</source>
        <extracomment>News</extracomment>
        <translation>Wiadomości</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RBDS_INFORMATION</source>
        <extracomment>Information</extracomment>
        <translation>Informacje</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RBDS_SPORTS</source>
        <extracomment>Sports</extracomment>
        <translation>Sport</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RBDS_TALK</source>
        <extracomment>Talk</extracomment>
        <translation>Rozmowy</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RBDS_ROCK</source>
        <extracomment>Rock</extracomment>
        <translation>Rock</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RBDS_CLASSIC_ROCK</source>
        <extracomment>Classic rock</extracomment>
        <translation>Klasyczny rock</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RBDS_ADULT_HITS</source>
        <extracomment>Adult hits</extracomment>
        <translation>Przeboje dla dorosłych</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RBDS_SOFT_ROCK</source>
        <extracomment>Soft rock</extracomment>
        <translation>Łagodny rock</translation>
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
        <translation>Przeboje dawnych lat</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RBDS_SOFT</source>
        <extracomment>Soft</extracomment>
        <translation>Łagodna muzyka</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RBDS_NOSTALGIA</source>
        <extracomment>Nostalgia</extracomment>
        <translation>Nostalgia</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RBDS_JAZZ</source>
        <extracomment>Jazz</extracomment>
        <translation>Jazz</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RBDS_CLASSICAL</source>
        <extracomment>Classical</extracomment>
        <translation>Muzyka klasyczna</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RBDS_RHYTHM_AND_BLUES</source>
        <extracomment>Rhythm and blues</extracomment>
        <translation>Rhythm and blues</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RBDS_SOFT_RHYTHM_AND_BLUES</source>
        <extracomment>Soft rhythm and blues</extracomment>
        <translation>Łagodny rhythm and blues</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RBDS_FOREIGN_LANGUAGE</source>
        <extracomment>Foreign language</extracomment>
        <translation>Język obcy</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RBDS_RELIGIOUS_MUSIC</source>
        <extracomment>Religious music</extracomment>
        <translation>Muzyka religijna</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RBDS_RELIGIOUS_TALK</source>
        <extracomment>Religious talk</extracomment>
        <translation>Audycje religijne</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RBDS_PERSONALITY</source>
        <extracomment>Personality</extracomment>
        <translation>Osobowości</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RBDS_PUBLIC</source>
        <extracomment>Public</extracomment>
        <translation>Radio publiczne</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RBDS_COLLEGE</source>
        <extracomment>College</extracomment>
        <translation>Radio studenckie</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RBDS_WEATHER</source>
        <extracomment>Weather</extracomment>
        <translation>Pogoda</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RBDS_EMERGENCY_TEST</source>
        <extracomment>Emergency test</extracomment>
        <translation>Test alarmowy</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RBDS_EMERGENCY</source>
        <extracomment>Emergency</extracomment>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>FMT_RID_CMDLINE_UNEXPECTED_ARGUMENT_1</source>
        <extracomment>unexpected argument '%1' (see --help)</extracomment>
        <translation>nieoczekiwany argument „%1” (zob. --help)</translation>
    </message>
    <message>
        <source>FMT_RID_CMDLINE_1_NEEDS_A_VALUE</source>
        <extracomment>%1 needs a value (see --help)</extracomment>
        <translation>%1 wymaga wartości (zob. --help)</translation>
    </message>
    <message>
        <source>FMT_RID_CMDLINE_1_NEEDS_A_FILE_NAME</source>
        <extracomment>%1 needs a file name (see --help)</extracomment>
        <translation>%1 wymaga nazwy pliku (zob. --help)</translation>
    </message>
    <message>
        <source>TXT_RID_CMDLINE_ONE_PRESET_FILE_OPTION</source>
        <extracomment>give one of --export-presets and --import-presets, once (see --help)</extracomment>
        <translation>podaj --export-presets albo --import-presets, jeden raz (zob. --help)</translation>
    </message>
    <message>
        <source>FMT_RID_CMDLINE_SLEEP_TAKES_0_TO_1_NOT_2</source>
        <extracomment>--sleep takes whole minutes from 0 to %1, not '%2'</extracomment>
        <translation>--sleep przyjmuje pełne minuty od 0 do %1, nie „%2”</translation>
    </message>
    <message>
        <source>FMT_RID_CMDLINE_SCALE_TAKES_1_TO_1_NOT_2</source>
        <extracomment>--scale takes a whole number from 1 to %1, not '%2'</extracomment>
        <translation>--scale przyjmuje liczbę całkowitą od 1 do %1, nie „%2”</translation>
    </message>
    <message>
        <source>FMT_RID_CMDLINE_QT_OPTION_1_NEEDS_A_VALUE</source>
        <extracomment>%1 needs a value</extracomment>
        <translation>%1 wymaga wartości</translation>
    </message>
    <message>
        <source>FMT_RID_CMDLINE_UNKNOWN_OPTION_1</source>
        <extracomment>unknown option '%1' (see --help)</extracomment>
        <translation>nieznana opcja „%1” (zob. --help)</translation>
    </message>
    <message>
        <source>TXT_RID_CMDLINE_PRESET_FILE_ALONE</source>
        <extracomment>a preset file option goes alone, without commands (see --help)</extracomment>
        <translation>opcja pliku stacji występuje sama, bez poleceń (zob. --help)</translation>
    </message>
    <message>
        <source>FMT_RID_CMDLINE_SLEEP_TAKES_WHOLE_MINUTES_1</source>
        <extracomment>the sleep timer takes whole minutes, not '%1'</extracomment>
        <translation>wyłącznik czasowy przyjmuje pełne minuty, nie „%1”</translation>
    </message>
    <message>
        <source>FMT_RID_CMDLINE_RUNNING_RADIO_DID_NOT_TAKE_1_2</source>
        <extracomment>the running radio did not take %1: %2</extracomment>
        <translation>działające radio nie przyjęło %1: %2</translation>
    </message>
    <message>
        <source>TXT_RID_CMDLINE_IT_TAKES_NO_COMMANDS</source>
        <extracomment>it takes no commands</extracomment>
        <translation>nie przyjmuje poleceń</translation>
    </message>
    <message>
        <source>TXT_RID_CMDLINE_THE_RADIO_COULD_NOT_START</source>
        <extracomment>the radio could not start</extracomment>
        <translation>nie udało się uruchomić radia</translation>
    </message>
    <message>
        <source>FMT_RID_CMDLINE_UNKNOWN_COMMAND_1</source>
        <extracomment>unknown command '%1'</extracomment>
        <translation>nieznane polecenie „%1”</translation>
    </message>
    <message>
        <source>FMT_RID_CMDLINE_1_REFUSED</source>
        <extracomment>%1 refused</extracomment>
        <translation>odrzucono %1</translation>
    </message>
    <message>
        <source>FMT_RID_CMDLINE_A_RADIO_IS_RUNNING_PROCESS_1</source>
        <extracomment>a radio is running (process %1); the presets are changed by one program at a time</extracomment>
        <translation>działa radio (proces %1); zapisane stacje zmienia naraz tylko jeden program</translation>
    </message>
    <message>
        <source>FMT_RID_CMDLINE_CANNOT_LOCK_THE_STATION_STORE_1</source>
        <extracomment>cannot lock the station store (%1)</extracomment>
        <translation>nie można zablokować magazynu stacji (%1)</translation>
    </message>
    <message>
        <source>TXT_RID_CMDLINE_THE_STATION_DATABASE_CANNOT_BE_OPENED</source>
        <extracomment>the station database cannot be opened</extracomment>
        <translation>nie można otworzyć bazy stacji</translation>
    </message>
    <message>
        <source>FMT_RID_PRESETFILE_LINE_1_QUOTED_FIELD_NOT_CLOSED</source>
        <extracomment>line %1: quoted field not closed</extracomment>
        <translation>wiersz %1: niezamknięte pole w cudzysłowie</translation>
    </message>
    <message>
        <source>FMT_RID_PRESETFILE_LINE_1_TEXT_AFTER_A_CLOSING_QUOTE</source>
        <extracomment>line %1: text after a closing quote</extracomment>
        <translation>wiersz %1: tekst po cudzysłowie zamykającym</translation>
    </message>
    <message>
        <source>FMT_RID_PRESETFILE_LINE_1_A_QUOTE_INSIDE_AN_UNQUOTED_FIELD</source>
        <extracomment>line %1: a quote inside an unquoted field</extracomment>
        <translation>wiersz %1: cudzysłów w polu bez cudzysłowu</translation>
    </message>
    <message>
        <source>FMT_RID_PRESETFILE_LINE_1_EMPTY_BAND_NAME</source>
        <extracomment>line %1: empty band name</extracomment>
        <translation>wiersz %1: pusta nazwa pasma</translation>
    </message>
    <message>
        <source>FMT_RID_PRESETFILE_LINE_1_BAND_NAME_LONGER_THAN_2_CHARACTERS</source>
        <extracomment>line %1: band name longer than %2 characters</extracomment>
        <translation>wiersz %1: nazwa pasma dłuższa niż %2 znaków</translation>
    </message>
    <message>
        <source>FMT_RID_PRESETFILE_LINE_1_NAME_LONGER_THAN_2_CHARACTERS</source>
        <extracomment>line %1: name longer than %2 characters</extracomment>
        <translation>wiersz %1: nazwa dłuższa niż %2 znaków</translation>
    </message>
    <message>
        <source>FMT_RID_PRESETFILE_LINE_1_BAND_NAME_HOLDS_A_CONTROL_CHARACTER</source>
        <extracomment>line %1: band name holds a control character</extracomment>
        <translation>wiersz %1: nazwa pasma zawiera znak sterujący</translation>
    </message>
    <message>
        <source>FMT_RID_PRESETFILE_LINE_1_NAME_HOLDS_A_CONTROL_CHARACTER</source>
        <extracomment>line %1: name holds a control character</extracomment>
        <translation>wiersz %1: nazwa zawiera znak sterujący</translation>
    </message>
    <message>
        <source>FMT_RID_PRESETFILE_1_LINE_2_NOT_UTF8_TEXT</source>
        <extracomment>%1: line %2: not UTF-8 text</extracomment>
        <translation>%1: wiersz %2: to nie jest tekst UTF-8</translation>
    </message>
    <message>
        <source>FMT_RID_PRESETFILE_THE_FIRST_LINE_MUST_BE_1</source>
        <extracomment>line 1: the first line must be %1</extracomment>
        <translation>wiersz 1: pierwszy wiersz musi brzmieć %1</translation>
    </message>
    <message numerus="yes">
        <source>FMT_RID_PRESETFILE_LINE_1_2_FIELDS_EXPECTED_4</source>
        <extracomment>line %1: %2 fields, expected 4</extracomment>
        <translation>
            <numerusform>wiersz %1: %2 pole, oczekiwano 4</numerusform>
            <numerusform>wiersz %1: %2 pola, oczekiwano 4</numerusform>
            <numerusform>wiersz %1: %2 pól, oczekiwano 4</numerusform>
        </translation>
    </message>
    <message>
        <source>FMT_RID_PRESETFILE_LINE_1_SLOT_2_IS_NOT_A_NUMBER</source>
        <extracomment>line %1: slot '%2' is not a number</extracomment>
        <translation>wiersz %1: numer stacji „%2” nie jest liczbą</translation>
    </message>
    <message>
        <source>FMT_RID_PRESETFILE_LINE_1_SLOT_2_IS_OUTSIDE_1_9</source>
        <extracomment>line %1: slot %2 is outside 1-9</extracomment>
        <translation>wiersz %1: numer stacji %2 jest spoza 1–9</translation>
    </message>
    <message>
        <source>FMT_RID_PRESETFILE_LINE_1_FREQUENCY_2_IS_NOT_A_NUMBER</source>
        <extracomment>line %1: frequency '%2' is not a number of kHz</extracomment>
        <translation>wiersz %1: częstotliwość „%2” nie jest liczbą kHz</translation>
    </message>
    <message>
        <source>FMT_RID_PRESETFILE_LINE_1_FREQUENCY_2_IS_OUTSIDE_THE_BAND_3_4</source>
        <extracomment>line %1: frequency %2 kHz is outside the band (%3-%4 kHz)</extracomment>
        <translation>wiersz %1: częstotliwość %2 kHz jest poza pasmem (%3–%4 kHz)</translation>
    </message>
    <message>
        <source>FMT_RID_PRESETFILE_LINE_1_BAND_2_HAS_SLOT_3_TWICE</source>
        <extracomment>line %1: band '%2' has slot %3 twice</extracomment>
        <translation>wiersz %1: pasmo „%2” ma dwa razy numer %3</translation>
    </message>
    <message>
        <source>TXT_RID_PRESETFILE_NO_PRESETS_AFTER_THE_FIRST_LINE</source>
        <extracomment>no presets after the first line</extracomment>
        <translation>brak stacji po pierwszym wierszu</translation>
    </message>
    <message>
        <source>FMT_RID_A11Y_1_EMPTY</source>
        <extracomment>%1 empty</extracomment>
        <translation>%1 pusta</translation>
    </message>
    <message>
        <source>FMT_RID_A11Y_1_MHZ</source>
        <extracomment>%1 MHz</extracomment>
        <translation>%1 MHz</translation>
    </message>
    <message>
        <source>FMT_RID_A11Y_1_PRESET_2</source>
        <extracomment>%1, preset %2</extracomment>
        <translation>%1, stacja %2</translation>
    </message>
    <message>
        <source>FMT_RID_A11Y_BAND_1_TO_2</source>
        <extracomment>Band %1 to %2</extracomment>
        <translation>Pasmo od %1 do %2</translation>
    </message>
    <message>
        <source>FMT_RID_A11Y_SIGNAL_1_OF_2</source>
        <extracomment>signal %1 of %2</extracomment>
        <translation>sygnał %1 z %2</translation>
    </message>
    <message>
        <source>FMT_RID_A11Y_SLEEP_OFF_AT_1</source>
        <extracomment>Sleep timer, off at %1</extracomment>
        <translation>Wyłącznik czasowy, wyłączenie o %1</translation>
    </message>
    <message>
        <source>TXT_RID_A11Y_ACTION_HOLD</source>
        <extracomment>Hold</extracomment>
        <translation>Przytrzymaj</translation>
    </message>
    <message>
        <source>TXT_RID_A11Y_ACTION_HOLD_DESCRIPTION</source>
        <extracomment>Press and hold</extracomment>
        <translation>Naciśnij i przytrzymaj</translation>
    </message>
    <message>
        <source>TXT_RID_A11Y_CENTRE</source>
        <extracomment>Centre</extracomment>
        <translation>Środek</translation>
    </message>
    <message>
        <source>TXT_RID_A11Y_DOWN</source>
        <extracomment>Down</extracomment>
        <translation>W dół</translation>
    </message>
    <message>
        <source>TXT_RID_A11Y_FREQUENCY</source>
        <extracomment>Frequency</extracomment>
        <translation>Częstotliwość</translation>
    </message>
    <message>
        <source>TXT_RID_A11Y_HOLD_TO_REPEAT</source>
        <extracomment>Hold to keep stepping</extracomment>
        <translation>Przytrzymaj, aby zmieniać dalej</translation>
    </message>
    <message>
        <source>TXT_RID_A11Y_HOLD_TO_SEEK</source>
        <extracomment>Hold to seek the next station</extracomment>
        <translation>Przytrzymaj, aby wyszukać następną stację</translation>
    </message>
    <message>
        <source>TXT_RID_A11Y_LEFT</source>
        <extracomment>Left</extracomment>
        <translation>W lewo</translation>
    </message>
    <message>
        <source>TXT_RID_A11Y_MONO</source>
        <extracomment>Mono</extracomment>
        <translation>Mono</translation>
    </message>
    <message>
        <source>TXT_RID_A11Y_MUTED</source>
        <extracomment>Muted</extracomment>
        <translation>Wyciszone</translation>
    </message>
    <message>
        <source>TXT_RID_A11Y_NEXT_PRESET</source>
        <extracomment>Next preset</extracomment>
        <translation>Następna stacja</translation>
    </message>
    <message>
        <source>TXT_RID_A11Y_PREVIOUS_PRESET</source>
        <extracomment>Previous preset</extracomment>
        <translation>Poprzednia stacja</translation>
    </message>
    <message>
        <source>TXT_RID_A11Y_RECORDING</source>
        <extracomment>Recording</extracomment>
        <translation>Nagrywanie</translation>
    </message>
    <message>
        <source>TXT_RID_A11Y_RECORDING_STOPPED</source>
        <extracomment>Recording stopped</extracomment>
        <translation>Nagrywanie zatrzymane</translation>
    </message>
    <message>
        <source>TXT_RID_A11Y_RIGHT</source>
        <extracomment>Right</extracomment>
        <translation>W prawo</translation>
    </message>
    <message>
        <source>TXT_RID_A11Y_SLEEP_TIMER_OFF</source>
        <extracomment>Sleep timer off</extracomment>
        <translation>Wyłącznik czasowy wyłączony</translation>
    </message>
    <message>
        <source>TXT_RID_A11Y_SOUND_ON</source>
        <extracomment>Sound on</extracomment>
        <translation>Dźwięk włączony</translation>
    </message>
    <message>
        <source>TXT_RID_A11Y_STEREO</source>
        <extracomment>Stereo</extracomment>
        <translation>Stereo</translation>
    </message>
    <message>
        <source>TXT_RID_A11Y_STOP_SCAN</source>
        <extracomment>Stop scan</extracomment>
        <translation>Zatrzymaj skanowanie</translation>
    </message>
    <message>
        <source>TXT_RID_A11Y_TUNE_DOWN</source>
        <extracomment>Tune down</extracomment>
        <translation>Dostrój w dół</translation>
    </message>
    <message>
        <source>TXT_RID_A11Y_TUNE_UP</source>
        <extracomment>Tune up</extracomment>
        <translation>Dostrój w górę</translation>
    </message>
    <message>
        <source>TXT_RID_A11Y_UP</source>
        <extracomment>Up</extracomment>
        <translation>W górę</translation>
    </message>
    <message>
        <source>TXT_RID_INSTRUCTIONALTXT_NO_STATION_FOUND</source>
        <extracomment>No station found.</extracomment>
        <translation>Nie znaleziono stacji.</translation>
    </message>
    <message>
        <source>TXT_RID_OPTION_ALTERNATIVE_FREQUENCIES</source>
        <extracomment>Alternative Frequencies</extracomment>
        <translation>Częstotliwości AF</translation>
    </message>
    <message>
        <source>FMT_RID_CMDLINE_ALREADY_RUNNING_AS_PROCESS_1_ON_2_THIS_COPY_ENDS</source>
        <extracomment>already running as process %1 on %2; this copy ends</extracomment>
        <translation>już działa jako proces %1 na %2; ta kopia kończy działanie</translation>
    </message>
    <message>
        <source>FMT_RID_CMDLINE_ALREADY_RUNNING_AS_PROCESS_1_ON_2_NO_BUS</source>
        <extracomment>already running as process %1 on %2; without a session bus the commands cannot reach it</extracomment>
        <translation>już działa jako proces %1 na %2; bez magistrali sesji polecenia do niego nie dotrą</translation>
    </message>
    <message>
        <source>TXT_RID_CMDLINE_NO_DISPLAY_TO_SHOW_THE_RADIO_ON</source>
        <extracomment>no display to show the radio on (neither DISPLAY nor WAYLAND_DISPLAY is set)</extracomment>
        <translation>brak ekranu, na którym można pokazać radio (nie ustawiono ani DISPLAY, ani WAYLAND_DISPLAY)</translation>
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
        <translation>Użycie: fmradio [OPCJA]... [POLECENIE]...
Radio FM ze stacjami zapamiętanymi w pasmach.

  --tuner=BACKEND         odbiornik: auto, simulated, v4l2[:DEVICE],
                          rtlsdr[:INDEX], rtltcp:HOST:PORT lub
                          iq:FILE,rate=R,centre=F; --tuner=list je wypisuje
  --scale=N               rysuje ekran telefonu N razy większy (od 1 do 4;
                          domyślnie: jedna trzecia ekranu)
  --export-presets=FILE   zapisuje stacje każdego pasma do FILE (CSV)
                          i kończy działanie
  --import-presets=FILE   dodaje pasma z FILE (CSV) jako nowe pasma
                          i kończy działanie (działające radio robi
                          jedno i drugie samo)
  -h, --help              wyświetla tę pomoc i kończy działanie
  --version               wyświetla wersję i licencję i kończy działanie
  -platform NAME          własne opcje Qt (-platform, -display, -style, ...)
                          trafiają do Qt

Polecenia, przekazywane działającemu radiu, bez potrzeby ekranu (gdy radio
nie działa, uruchamia się, a potem je wykonuje):
  --record                rozpoczyna nagrywanie odbieranego dźwięku
  --stop-recording        kończy nagrywanie
  --sleep=MINUTES         kończy działanie po MINUTES (od 0 do 1440),
                          zapisując jak przy wyjściu, a przez ostatnie 30 s
                          wycisza dźwięk; --sleep=0 anuluje wyłącznik
                          czasowy
  --auto-store            zapisuje najsilniejsze stacje w nowym paśmie

Kod wyjścia: 0, gdy radio zakończyło działanie albo działające radio zostało
wysunięte na wierzch lub przyjęło polecenia; 1, gdy działające radio
odrzuciło polecenie, nie udało się zapisać lub odczytać pliku stacji (jeden
wiersz na standardowym wyjściu błędów podaje przyczynę) albo nie ma ekranu,
na którym można pokazać radio; 2 przy błędnej opcji lub wskazanym tunerze,
którego nie można użyć.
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
        <translation>nieznany tuner „%1” (użyj %2)</translation>
    </message>
    <message>
        <source>TXT_RID_TUNER_NO_V4L2_RECEIVER</source>
        <extracomment>no V4L2 FM receiver found</extracomment>
        <translation>nie znaleziono odbiornika FM V4L2</translation>
    </message>
    <message>
        <source>TXT_RID_TUNER_SIMULATED</source>
        <extracomment>the simulated tuner</extracomment>
        <translation>symulowany tuner</translation>
    </message>
    <message>
        <source>TXT_RID_TUNER_NONE_FOUND</source>
        <extracomment>no FM receiver or RTL-SDR dongle found</extracomment>
        <translation>nie znaleziono odbiornika FM ani klucza RTL-SDR</translation>
    </message>
    <message>
        <source>FMT_RID_TUNER_CANNOT_FIND_1_2</source>
        <extracomment>cannot find %1: %2</extracomment>
        <translation>nie można znaleźć %1: %2</translation>
    </message>
    <message>
        <source>FMT_RID_TUNER_CANNOT_CONNECT_TO_1_2_3</source>
        <extracomment>cannot connect to %1:%2: %3</extracomment>
        <translation>nie można połączyć się z %1:%2: %3</translation>
    </message>
    <message>
        <source>FMT_RID_TUNER_1_2_SENT_NOTHING_FOR_3_MS</source>
        <extracomment>%1:%2 sent nothing for %3 ms</extracomment>
        <translation>%1:%2 nic nie wysłał przez %3 ms</translation>
    </message>
    <message>
        <source>FMT_RID_TUNER_1_2_CLOSED_THE_CONNECTION</source>
        <extracomment>%1:%2 closed the connection</extracomment>
        <translation>%1:%2 zamknął połączenie</translation>
    </message>
    <message>
        <source>FMT_RID_TUNER_1_2_TAKES_NO_COMMANDS</source>
        <extracomment>%1:%2 takes no commands</extracomment>
        <translation>%1:%2 nie przyjmuje poleceń</translation>
    </message>
    <message>
        <source>FMT_RID_TUNER_CANNOT_SEND_TO_1_2_3</source>
        <extracomment>cannot send to %1:%2: %3</extracomment>
        <translation>nie można wysłać do %1:%2: %3</translation>
    </message>
    <message>
        <source>FMT_RID_TUNER_1_2_IS_NOT_AN_RTL_TCP_SERVER</source>
        <extracomment>%1:%2 is not an rtl_tcp server</extracomment>
        <translation>%1:%2 nie jest serwerem rtl_tcp</translation>
    </message>
    <message>
        <source>FMT_RID_TUNER_SIGNAL_PROCESSING_MISSING_1</source>
        <extracomment>the software receiver's signal processing is missing: %1</extracomment>
        <translation>brak przetwarzania sygnału odbiornika programowego: %1</translation>
    </message>
    <message>
        <source>FMT_RID_TUNER_BAD_OPTION_1</source>
        <extracomment>bad option "%1"</extracomment>
        <translation>błędna opcja „%1”</translation>
    </message>
    <message>
        <source>TXT_RID_TUNER_NO_FILE_NAMED</source>
        <extracomment>no file named</extracomment>
        <translation>nie podano pliku</translation>
    </message>
    <message>
        <source>TXT_RID_TUNER_NO_SAMPLE_RATE</source>
        <extracomment>no sample rate (rate=...)</extracomment>
        <translation>brak częstotliwości próbkowania (rate=...)</translation>
    </message>
    <message>
        <source>TXT_RID_TUNER_NO_CENTRE</source>
        <extracomment>no centre frequency (centre=...)</extracomment>
        <translation>brak częstotliwości środkowej (centre=...)</translation>
    </message>
    <message>
        <source>FMT_RID_TUNER_1_IS_NOT_HOST_PORT</source>
        <extracomment>"%1" is not HOST:PORT</extracomment>
        <translation>„%1” nie ma postaci HOST:PORT</translation>
    </message>
    <message>
        <source>FMT_RID_TUNER_1_IS_NOT_A_DONGLE_NUMBER</source>
        <extracomment>"%1" is not a dongle number</extracomment>
        <translation>„%1” nie jest numerem klucza</translation>
    </message>
    <message>
        <source>FMT_RID_TUNER_1_IS_NOT_A_SOFTWARE_RECEIVER</source>
        <extracomment>"%1" is not a software receiver</extracomment>
        <translation>„%1” nie jest odbiornikiem programowym</translation>
    </message>
    <message>
        <source>FMT_RID_TUNER_1_IS_NOT_A_WAV_FILE</source>
        <extracomment>%1 is not a WAV file</extracomment>
        <translation>%1 nie jest plikiem WAV</translation>
    </message>
    <message>
        <source>FMT_RID_TUNER_1_HAS_NO_2_CHUNK</source>
        <extracomment>%1 has no %2 chunk</extracomment>
        <translation>%1 nie ma bloku %2</translation>
    </message>
    <message>
        <source>FMT_RID_TUNER_1_HAS_A_BROKEN_FMT_CHUNK</source>
        <extracomment>%1 has a broken fmt chunk</extracomment>
        <translation>%1 ma uszkodzony blok fmt</translation>
    </message>
    <message>
        <source>FMT_RID_TUNER_1_HAS_A_SHORT_FMT_CHUNK</source>
        <extracomment>%1 has a short fmt chunk</extracomment>
        <translation>%1 ma za krótki blok fmt</translation>
    </message>
    <message>
        <source>FMT_RID_TUNER_1_HAS_2_CHANNELS</source>
        <extracomment>%1 has %2 channels, I/Q needs 2</extracomment>
        <translation>%1 ma kanałów: %2, a I/Q wymaga 2</translation>
    </message>
    <message>
        <source>FMT_RID_TUNER_1_2_BIT_FORMAT_3_NOT_SUPPORTED</source>
        <extracomment>%1: %2-bit samples of format %3 are not supported</extracomment>
        <translation>%1: próbki %2-bitowe w formacie %3 nie są obsługiwane</translation>
    </message>
    <message>
        <source>FMT_RID_TUNER_1_IS_RECORDED_AT_2_HZ</source>
        <extracomment>%1 is recorded at %2 Hz, not at the rate given</extracomment>
        <translation>%1 nagrano z częstotliwością %2 Hz, a nie podaną</translation>
    </message>
    <message>
        <source>FMT_RID_TUNER_1_HAS_DATA_BEFORE_FMT</source>
        <extracomment>%1 has its data before its fmt chunk</extracomment>
        <translation>%1 ma dane przed blokiem fmt</translation>
    </message>
    <message>
        <source>FMT_RID_TUNER_1_IS_CUT_SHORT</source>
        <extracomment>%1 is cut short: its data does not fill its last sample</extracomment>
        <translation>%1 jest ucięty: dane nie wypełniają ostatniej próbki</translation>
    </message>
    <message>
        <source>FMT_RID_TUNER_1_HAS_A_BROKEN_CHUNK</source>
        <extracomment>%1 has a broken chunk</extracomment>
        <translation>%1 ma uszkodzony blok</translation>
    </message>
    <message>
        <source>FMT_RID_TUNER_1_SIZE_2_NOT_WHOLE_3_BYTE_SAMPLES</source>
        <extracomment>%1: its size (%2 bytes) is not a whole number of %3-byte samples</extracomment>
        <translation>%1: rozmiar (%2 B) nie jest całkowitą liczbą próbek %3-bajtowych</translation>
    </message>
    <message>
        <source>FMT_RID_TUNER_1_HOLDS_NO_SAMPLES</source>
        <extracomment>%1 holds no samples</extracomment>
        <translation>%1 nie zawiera próbek</translation>
    </message>
    <message>
        <source>FMT_RID_TUNER_RATE_1_OUTSIDE_2_TO_3</source>
        <extracomment>a sample rate of %1 Hz is outside %2 to %3 Hz</extracomment>
        <translation>częstotliwość próbkowania %1 Hz jest poza zakresem od %2 do %3 Hz</translation>
    </message>
    <message>
        <source>FMT_RID_TUNER_CENTRE_1_OUTSIDE_2_TO_3</source>
        <extracomment>a centre of %1 Hz is outside %2 to %3 Hz</extracomment>
        <translation>częstotliwość środkowa %1 Hz jest poza zakresem od %2 do %3 Hz</translation>
    </message>
    <message>
        <source>TXT_RID_TUNER_LIBRTLSDR_CANNOT_BE_LOADED</source>
        <extracomment>librtlsdr cannot be loaded</extracomment>
        <translation>nie można wczytać librtlsdr</translation>
    </message>
    <message>
        <source>FMT_RID_TUNER_NO_DONGLE_1_2_FOUND</source>
        <extracomment>there is no RTL-SDR dongle %1 (%2 found)</extracomment>
        <translation>nie ma klucza RTL-SDR %1 (znaleziono: %2)</translation>
    </message>
    <message>
        <source>TXT_RID_TUNER_NO_DONGLE_FOUND</source>
        <extracomment>no RTL-SDR dongle found</extracomment>
        <translation>nie znaleziono klucza RTL-SDR</translation>
    </message>
    <message>
        <source>FMT_RID_TUNER_CANNOT_OPEN_DONGLE_1</source>
        <extracomment>cannot open RTL-SDR dongle %1 (in use, or no access to it)</extracomment>
        <translation>nie można otworzyć klucza RTL-SDR %1 (w użyciu lub brak dostępu)</translation>
    </message>
    <message>
        <source>FMT_RID_TUNER_DONGLE_1_REFUSES_RATE_2</source>
        <extracomment>RTL-SDR dongle %1 refuses a sample rate of %2 Hz</extracomment>
        <translation>klucz RTL-SDR %1 odrzuca częstotliwość próbkowania %2 Hz</translation>
    </message>
    <message>
        <source>FMT_RID_TUNER_DONGLE_1_REFUSES_CORRECTION_2</source>
        <extracomment>RTL-SDR dongle %1 refuses a correction of %2 ppm</extracomment>
        <translation>klucz RTL-SDR %1 odrzuca korekcję %2 ppm</translation>
    </message>
    <message>
        <source>FMT_RID_TUNER_DONGLE_1_REFUSES_GAIN</source>
        <extracomment>RTL-SDR dongle %1 refuses the gain setting</extracomment>
        <translation>klucz RTL-SDR %1 odrzuca ustawienie wzmocnienia</translation>
    </message>
    <message>
        <source>FMT_RID_TUNER_DONGLE_1_REFUSES_FREQUENCY_2</source>
        <extracomment>RTL-SDR dongle %1 refuses the frequency %2 Hz</extracomment>
        <translation>klucz RTL-SDR %1 odrzuca częstotliwość %2 Hz</translation>
    </message>
    <message>
        <source>FMT_RID_TUNER_DONGLE_1_CANNOT_STREAM</source>
        <extracomment>RTL-SDR dongle %1 cannot start streaming</extracomment>
        <translation>klucz RTL-SDR %1 nie może rozpocząć przesyłania</translation>
    </message>
    <message>
        <source>TXT_RID_TUNER_NOT_A_V4L2_DEVICE</source>
        <extracomment>is not a V4L2 device</extracomment>
        <translation>nie jest urządzeniem V4L2</translation>
    </message>
    <message>
        <source>TXT_RID_TUNER_NOT_A_RADIO_DEVICE</source>
        <extracomment>is not a radio device</extracomment>
        <translation>nie jest urządzeniem radiowym</translation>
    </message>
    <message>
        <source>TXT_RID_TUNER_HAS_NO_TUNER</source>
        <extracomment>has no tuner</extracomment>
        <translation>nie ma tunera</translation>
    </message>
    <message>
        <source>TXT_RID_TUNER_HAS_NO_FM_RANGE</source>
        <extracomment>has no FM range</extracomment>
        <translation>nie ma zakresu FM</translation>
    </message>
</context>
</TS>
