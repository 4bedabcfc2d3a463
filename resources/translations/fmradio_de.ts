<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>fmradio</name>
    <message>
        <source>FMT_RID_A11Y_1_EMPTY</source>
        <extracomment>%1 empty</extracomment>
        <translation>%1 leer</translation>
    </message>
    <message>
        <source>FMT_RID_A11Y_1_MHZ</source>
        <extracomment>%1 MHz</extracomment>
        <translation>%1 MHz</translation>
    </message>
    <message>
        <source>FMT_RID_A11Y_1_PRESET_2</source>
        <extracomment>%1, preset %2</extracomment>
        <translation>%1, Speicherplatz %2</translation>
    </message>
    <message>
        <source>FMT_RID_A11Y_BAND_1_TO_2</source>
        <extracomment>Band %1 to %2</extracomment>
        <translation>Band %1 bis %2</translation>
    </message>
    <message>
        <source>FMT_RID_A11Y_SIGNAL_1_OF_2</source>
        <extracomment>signal %1 of %2</extracomment>
        <translation>Empfang %1 von %2</translation>
    </message>
    <message>
        <source>FMT_RID_A11Y_SLEEP_OFF_AT_1</source>
        <extracomment>Sleep timer, off at %1</extracomment>
        <translation>Ausschalttimer, aus um %1</translation>
    </message>
    <message>
        <source>FMT_RID_CMDLINE_1_NEEDS_A_FILE_NAME</source>
        <extracomment>%1 needs a file name (see --help)</extracomment>
        <translation>%1 braucht einen Dateinamen (siehe --help)</translation>
    </message>
    <message>
        <source>FMT_RID_CMDLINE_1_NEEDS_A_VALUE</source>
        <extracomment>%1 needs a value (see --help)</extracomment>
        <translation>%1 braucht einen Wert (siehe --help)</translation>
    </message>
    <message>
        <source>FMT_RID_CMDLINE_1_REFUSED</source>
        <extracomment>%1 refused</extracomment>
        <translation>%1 abgelehnt</translation>
    </message>
    <message>
        <source>FMT_RID_CMDLINE_A_RADIO_IS_RUNNING_PROCESS_1</source>
        <extracomment>a radio is running (process %1); the presets are changed by one program at a time</extracomment>
        <translation>ein Radio läuft (Prozess %1); die Sender ändert jeweils nur ein Programm</translation>
    </message>
    <message>
        <source>FMT_RID_CMDLINE_CANNOT_LOCK_THE_STATION_STORE_1</source>
        <extracomment>cannot lock the station store (%1)</extracomment>
        <translation>der Senderspeicher lässt sich nicht sperren (%1)</translation>
    </message>
    <message>
        <source>FMT_RID_CMDLINE_QT_OPTION_1_NEEDS_A_VALUE</source>
        <extracomment>%1 needs a value</extracomment>
        <translation>%1 braucht einen Wert</translation>
    </message>
    <message>
        <source>FMT_RID_CMDLINE_RUNNING_RADIO_DID_NOT_TAKE_1_2</source>
        <extracomment>the running radio did not take %1: %2</extracomment>
        <translation>das laufende Radio hat %1 nicht angenommen: %2</translation>
    </message>
    <message>
        <source>FMT_RID_CMDLINE_SCALE_TAKES_1_TO_1_NOT_2</source>
        <extracomment>--scale takes a whole number from 1 to %1, not '%2'</extracomment>
        <translation>--scale nimmt eine ganze Zahl von 1 bis %1, nicht „%2“</translation>
    </message>
    <message>
        <source>FMT_RID_CMDLINE_SLEEP_TAKES_0_TO_1_NOT_2</source>
        <extracomment>--sleep takes whole minutes from 0 to %1, not '%2'</extracomment>
        <translation>--sleep nimmt ganze Minuten von 0 bis %1, nicht „%2“</translation>
    </message>
    <message>
        <source>FMT_RID_CMDLINE_SLEEP_TAKES_WHOLE_MINUTES_1</source>
        <extracomment>the sleep timer takes whole minutes, not '%1'</extracomment>
        <translation>der Ausschalttimer nimmt ganze Minuten, nicht „%1“</translation>
    </message>
    <message>
        <source>FMT_RID_CMDLINE_UNEXPECTED_ARGUMENT_1</source>
        <extracomment>unexpected argument '%1' (see --help)</extracomment>
        <translation>unerwartetes Argument „%1“ (siehe --help)</translation>
    </message>
    <message>
        <source>FMT_RID_CMDLINE_UNKNOWN_COMMAND_1</source>
        <extracomment>unknown command '%1'</extracomment>
        <translation>unbekannter Befehl „%1“</translation>
    </message>
    <message>
        <source>FMT_RID_CMDLINE_UNKNOWN_OPTION_1</source>
        <extracomment>unknown option '%1' (see --help)</extracomment>
        <translation>unbekannte Option „%1“ (siehe --help)</translation>
    </message>
    <message>
        <source>FMT_RID_HEADER_1_STATION_PRESETS</source>
        <extracomment>%1 Station Presets</extracomment>
        <translation>%1 – Senderspeicher</translation>
    </message>
    <message>
        <source>FMT_RID_INSTRUCTIONALTXT_1_2_THE_RADIO_PLAYS_AGAIN_WHEN_IT_IS_BACK</source>
        <extracomment>%1: %2 The radio plays again when it is back.</extracomment>
        <translation>%1: %2 Das Radio spielt wieder, sobald er zurück ist.</translation>
    </message>
    <message>
        <source>FMT_RID_INSTRUCTIONALTXT_1_2_THE_RADIO_PLAYS_THE_SIMULATED_TUNER</source>
        <extracomment>%1: %2 The radio plays the simulated tuner.</extracomment>
        <translation>%1: %2 Das Radio spielt den simulierten Tuner.</translation>
    </message>
    <message>
        <source>FMT_RID_INSTRUCTIONALTXT_1_STORED_AS_PRESET_2</source>
        <extracomment>%1 stored as preset %2</extracomment>
        <translation>%1 gespeichert als Speicherplatz %2</translation>
    </message>
    <message>
        <source>FMT_RID_INSTRUCTIONALTXT_ALREADY_RECORDING_TO_1</source>
        <extracomment>already recording to %1</extracomment>
        <translation>die Aufnahme läuft bereits nach %1</translation>
    </message>
    <message>
        <source>FMT_RID_INSTRUCTIONALTXT_CANNOT_MAKE_THE_FOLDER_1</source>
        <extracomment>cannot make the folder %1</extracomment>
        <translation>der Ordner %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>FMT_RID_INSTRUCTIONALTXT_RECORDING_STOPPED_DISK_FULL_1</source>
        <extracomment>The disk is full. The recording so far is kept in %1.</extracomment>
        <translation>Der Datenträger ist voll. Die bisherige Aufnahme ist in %1 gespeichert.</translation>
    </message>
    <message>
        <source>FMT_RID_INSTRUCTIONALTXT_RECORDING_STOPPED_FAILED_1_2</source>
        <extracomment>Writing the recording failed (%2). The recording so far is kept in %1.</extracomment>
        <translation>Das Schreiben der Aufnahme ist fehlgeschlagen (%2). Die bisherige Aufnahme ist in %1 gespeichert.</translation>
    </message>
    <message>
        <source>FMT_RID_INSTRUCTIONALTXT_RECORDING_STOPPED_STANDBY_1</source>
        <extracomment>The radio went to standby. The recording is kept in %1.</extracomment>
        <translation>Das Radio ist in Bereitschaft gegangen. Die Aufnahme ist in %1 gespeichert.</translation>
    </message>
    <message>
        <source>FMT_RID_INSTRUCTIONALTXT_THE_SLEEP_TIMER_TAKES_0_TO_1_MINUTES_NOT_2</source>
        <extracomment>the sleep timer takes 0 to %1 minutes, not %2</extracomment>
        <translation>der Ausschalttimer nimmt 0 bis %1 Minuten, nicht %2</translation>
    </message>
    <message>
        <source>FMT_RID_INSTRUCTIONALTXT_THE_STATIONS_IN_1_CANNOT_BE_READ</source>
        <extracomment>The stations in %1 cannot be read. The radio starts with empty bands and leaves the file as it is.</extracomment>
        <translation>Die Sender in %1 können nicht gelesen werden. Das Radio beginnt mit leeren Bändern und lässt die Datei unverändert.</translation>
    </message>
    <message>
        <source>FMT_RID_INSTRUCTIONALTXT_VOLUME_1</source>
        <extracomment>Volume %1</extracomment>
        <translation>Lautstärke %1</translation>
    </message>
    <message>
        <source>FMT_RID_LIST_AUTO_1</source>
        <extracomment>Auto %1</extracomment>
        <translation>Auto %1</translation>
    </message>
    <message>
        <source>FMT_RID_LIST_A_FM_1</source>
        <extracomment>FM %1</extracomment>
        <translation>UKW %1</translation>
    </message>
    <message>
        <source>FMT_RID_MEDIA_CONTROL_A_1_FM</source>
        <extracomment>%1 FM</extracomment>
        <translation>%1 UKW</translation>
    </message>
    <message>
        <source>FMT_RID_MEDIA_CONTROL_B_PRESET_1</source>
        <extracomment>Preset %1</extracomment>
        <translation>Speicherplatz %1</translation>
    </message>
    <message numerus="yes">
        <source>FMT_RID_OPTION_1_MINUTES</source>
        <extracomment>%1 minutes</extracomment>
        <translation>
            <numerusform>%1 Minute</numerusform>
            <numerusform>%1 Minuten</numerusform>
        </translation>
    </message>
    <message>
        <source>FMT_RID_SLEEP_TIME_LEFT_1</source>
        <extracomment>Off in %1</extracomment>
        <translation>Aus in %1</translation>
    </message>
    <message>
        <source>TXT_RID_A11Y_ACTION_HOLD</source>
        <extracomment>Hold</extracomment>
        <translation>Halten</translation>
    </message>
    <message>
        <source>TXT_RID_A11Y_ACTION_HOLD_DESCRIPTION</source>
        <extracomment>Press and hold</extracomment>
        <translation>Drücken und halten</translation>
    </message>
    <message>
        <source>TXT_RID_A11Y_CENTRE</source>
        <extracomment>Centre</extracomment>
        <translation>Mitte</translation>
    </message>
    <message>
        <source>TXT_RID_A11Y_DOWN</source>
        <extracomment>Down</extracomment>
        <translation>Unten</translation>
    </message>
    <message>
        <source>TXT_RID_A11Y_FREQUENCY</source>
        <extracomment>Frequency</extracomment>
        <translation>Frequenz</translation>
    </message>
    <message>
        <source>TXT_RID_A11Y_HOLD_TO_REPEAT</source>
        <extracomment>Hold to keep stepping</extracomment>
        <translation>Halten, um weiterzuschalten</translation>
    </message>
    <message>
        <source>TXT_RID_A11Y_HOLD_TO_SEEK</source>
        <extracomment>Hold to seek the next station</extracomment>
        <translation>Halten, um den nächsten Sender zu suchen</translation>
    </message>
    <message>
        <source>TXT_RID_A11Y_LEFT</source>
        <extracomment>Left</extracomment>
        <translation>Links</translation>
    </message>
    <message>
        <source>TXT_RID_A11Y_MONO</source>
        <extracomment>Mono</extracomment>
        <translation>Mono</translation>
    </message>
    <message>
        <source>TXT_RID_A11Y_MUTED</source>
        <extracomment>Muted</extracomment>
        <translation>Stumm</translation>
    </message>
    <message>
        <source>TXT_RID_A11Y_NEXT_PRESET</source>
        <extracomment>Next preset</extracomment>
        <translation>Nächster Speicherplatz</translation>
    </message>
    <message>
        <source>TXT_RID_A11Y_PREVIOUS_PRESET</source>
        <extracomment>Previous preset</extracomment>
        <translation>Vorheriger Speicherplatz</translation>
    </message>
    <message>
        <source>TXT_RID_A11Y_RECORDING</source>
        <extracomment>Recording</extracomment>
        <translation>Aufnahme läuft</translation>
    </message>
    <message>
        <source>TXT_RID_A11Y_RECORDING_STOPPED</source>
        <extracomment>Recording stopped</extracomment>
        <translation>Aufnahme beendet</translation>
    </message>
    <message>
        <source>TXT_RID_A11Y_RIGHT</source>
        <extracomment>Right</extracomment>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>TXT_RID_A11Y_SLEEP_TIMER_OFF</source>
        <extracomment>Sleep timer off</extracomment>
        <translation>Ausschalttimer aus</translation>
    </message>
    <message>
        <source>TXT_RID_A11Y_SOUND_ON</source>
        <extracomment>Sound on</extracomment>
        <translation>Ton an</translation>
    </message>
    <message>
        <source>TXT_RID_A11Y_STEREO</source>
        <extracomment>Stereo</extracomment>
        <translation>Stereo</translation>
    </message>
    <message>
        <source>TXT_RID_A11Y_STOP_SCAN</source>
        <extracomment>Stop scan</extracomment>
        <translation>Suchlauf beenden</translation>
    </message>
    <message>
        <source>TXT_RID_A11Y_TUNE_DOWN</source>
        <extracomment>Tune down</extracomment>
        <translation>Abwärts abstimmen</translation>
    </message>
    <message>
        <source>TXT_RID_A11Y_TUNE_UP</source>
        <extracomment>Tune up</extracomment>
        <translation>Aufwärts abstimmen</translation>
    </message>
    <message>
        <source>TXT_RID_A11Y_UP</source>
        <extracomment>Up</extracomment>
        <translation>Oben</translation>
    </message>
    <message>
        <source>TXT_RID_CMDLINE_IT_TAKES_NO_COMMANDS</source>
        <extracomment>it takes no commands</extracomment>
        <translation>es nimmt keine Befehle an</translation>
    </message>
    <message>
        <source>TXT_RID_CMDLINE_ONE_PRESET_FILE_OPTION</source>
        <extracomment>give one of --export-presets and --import-presets, once (see --help)</extracomment>
        <translation>--export-presets oder --import-presets angeben, einmal (siehe --help)</translation>
    </message>
    <message>
        <source>TXT_RID_CMDLINE_PRESET_FILE_ALONE</source>
        <extracomment>a preset file option goes alone, without commands (see --help)</extracomment>
        <translation>eine Option für Senderdateien steht allein, ohne Befehle (siehe --help)</translation>
    </message>
    <message>
        <source>TXT_RID_CMDLINE_THE_RADIO_COULD_NOT_START</source>
        <extracomment>the radio could not start</extracomment>
        <translation>das Radio konnte nicht starten</translation>
    </message>
    <message>
        <source>TXT_RID_CMDLINE_THE_STATION_DATABASE_CANNOT_BE_OPENED</source>
        <extracomment>the station database cannot be opened</extracomment>
        <translation>die Senderdatenbank lässt sich nicht öffnen</translation>
    </message>
    <message>
        <source>TXT_RID_HEADER_BAND_NAME</source>
        <extracomment>Band Name</extracomment>
        <translation>Bandname</translation>
    </message>
    <message>
        <source>TXT_RID_HEADER_DUPLICATE_NAME</source>
        <extracomment>Duplicate Name</extracomment>
        <translation>Name bereits vergeben</translation>
    </message>
    <message>
        <source>TXT_RID_HEADER_PRESET_NAME</source>
        <extracomment>Preset Name</extracomment>
        <translation>Sendername</translation>
    </message>
    <message>
        <source>TXT_RID_HEADER_PRESET_STORED</source>
        <extracomment>Preset Stored</extracomment>
        <translation>Sender gespeichert</translation>
    </message>
    <message>
        <source>TXT_RID_HEADER_RADIO</source>
        <extracomment>FM Radio</extracomment>
        <translation>UKW-Radio</translation>
    </message>
    <message>
        <source>TXT_RID_HEADER_RADIO_UNAVAILABLE</source>
        <extracomment>Radio Unavailable</extracomment>
        <translation>Radio nicht verfügbar</translation>
    </message>
    <message>
        <source>TXT_RID_HEADER_RECEIVER_GONE</source>
        <extracomment>Receiver Gone</extracomment>
        <translation>Empfänger entfernt</translation>
    </message>
    <message>
        <source>TXT_RID_HEADER_RECEIVER_NOT_USED</source>
        <extracomment>Receiver Not Used</extracomment>
        <translation>Empfänger nicht benutzt</translation>
    </message>
    <message>
        <source>TXT_RID_HEADER_RECORDING_NOT_STARTED</source>
        <extracomment>Recording Not Started</extracomment>
        <translation>Aufnahme nicht gestartet</translation>
    </message>
    <message>
        <source>TXT_RID_HEADER_RECORDING_STOPPED</source>
        <extracomment>Recording Stopped</extracomment>
        <translation>Aufnahme beendet</translation>
    </message>
    <message>
        <source>TXT_RID_HEADER_STATIONS_NOT_LOADED</source>
        <extracomment>Stations Not Loaded</extracomment>
        <translation>Sender nicht geladen</translation>
    </message>
    <message>
        <source>TXT_RID_HEADER_STATION_PRESET_LIST</source>
        <extracomment>Station Preset List</extracomment>
        <translation>Senderspeicherliste</translation>
    </message>
    <message>
        <source>TXT_RID_INSTRUCTIONALTXT_AUTO_STORE_RUNS_ALREADY</source>
        <extracomment>auto-store runs already</extracomment>
        <translation>das automatische Speichern läuft bereits</translation>
    </message>
    <message>
        <source>TXT_RID_INSTRUCTIONALTXT_A_SEEK_OR_SCAN_RUNS</source>
        <extracomment>a seek or scan runs; stop it first</extracomment>
        <translation>eine Sendersuche oder ein Suchlauf läuft; zuerst beenden</translation>
    </message>
    <message>
        <source>TXT_RID_INSTRUCTIONALTXT_ENTER_BAND_NAME</source>
        <extracomment>Enter Band Name:</extracomment>
        <translation>Bandnamen eingeben:</translation>
    </message>
    <message>
        <source>TXT_RID_INSTRUCTIONALTXT_ENTER_PRESET_NAME</source>
        <extracomment>Enter Preset Name:</extracomment>
        <translation>Sendernamen eingeben:</translation>
    </message>
    <message>
        <source>TXT_RID_INSTRUCTIONALTXT_NOTHING_TO_RECORD_NOT_PLAYING</source>
        <extracomment>nothing to record: the radio is not playing</extracomment>
        <translation>nichts aufzunehmen: das Radio spielt nicht</translation>
    </message>
    <message>
        <source>TXT_RID_INSTRUCTIONALTXT_NOTHING_TO_RECORD_SOUND_IN_HARDWARE</source>
        <extracomment>nothing to record: this receiver plays its sound in hardware</extracomment>
        <translation>nichts aufzunehmen: dieser Empfänger gibt seinen Ton in der Hardware aus</translation>
    </message>
    <message>
        <source>TXT_RID_INSTRUCTIONALTXT_NOT_RECORDING</source>
        <extracomment>not recording</extracomment>
        <translation>keine Aufnahme läuft</translation>
    </message>
    <message>
        <source>TXT_RID_INSTRUCTIONALTXT_NO_PERMISSION_FOR_THE_RECEIVER</source>
        <extracomment>There is no permission to use the receiver.</extracomment>
        <translation>Es fehlt die Berechtigung, den Empfänger zu benutzen.</translation>
    </message>
    <message>
        <source>TXT_RID_INSTRUCTIONALTXT_NO_SLEEP_TIMER_IS_SET</source>
        <extracomment>no sleep timer is set</extracomment>
        <translation>kein Ausschalttimer gesetzt</translation>
    </message>
    <message>
        <source>TXT_RID_INSTRUCTIONALTXT_NO_STATION_FOUND</source>
        <extracomment>No station found.</extracomment>
        <translation>Kein Sender gefunden.</translation>
    </message>
    <message>
        <source>TXT_RID_INSTRUCTIONALTXT_PLEASE_PLUG_IN_RADIO_HEADSET_TO_ACCESS_THE_RADIO</source>
        <extracomment>Please plug in radio headset to access the radio.</extracomment>
        <translation>Bitte schließen Sie das Headset an, um das Radio zu nutzen.</translation>
    </message>
    <message>
        <source>TXT_RID_INSTRUCTIONALTXT_SELECT_BAND_TO_SEE_STORED_PRESETS</source>
        <extracomment>Select band to see stored presets.</extracomment>
        <translation>Wählen Sie ein Band, um die gespeicherten Sender zu sehen.</translation>
    </message>
    <message>
        <source>TXT_RID_INSTRUCTIONALTXT_SELECT_WHEN_THE_RADIO_TURNS_OFF</source>
        <extracomment>Select when the radio turns off.</extracomment>
        <translation>Wählen Sie, wann sich das Radio ausschaltet.</translation>
    </message>
    <message>
        <source>TXT_RID_INSTRUCTIONALTXT_THE_BAND_WAS_NOT_ABLE_TO_BE_RENAMED_PLEASE_TRY_AGAIN</source>
        <extracomment>The band was not able to be renamed. Please try again.</extracomment>
        <translation>Das Band konnte nicht umbenannt werden. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>TXT_RID_INSTRUCTIONALTXT_THE_LIST_OF_PRESETS_WAS_NOT_ABLE_TO_BE_CLEARED_PLEASE_TRY_AGAIN</source>
        <extracomment>The list of presets was not able to be cleared. Please try again.</extracomment>
        <translation>Die Senderliste konnte nicht gelöscht werden. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>TXT_RID_INSTRUCTIONALTXT_THE_NAME_YOU_HAVE_SELECTED_IS_ALREADY_IN_USE_PLEASE_ENTER_A_NEW_BAND_NAME</source>
        <extracomment>The name you have selected is already in use. Please enter a new band name.</extracomment>
        <translation>Der gewählte Name wird bereits verwendet. Bitte geben Sie einen neuen Bandnamen ein.</translation>
    </message>
    <message>
        <source>TXT_RID_INSTRUCTIONALTXT_THE_PRESET_WAS_NOT_ABLE_TO_BE_CLEARED_PLEASE_TRY_AGAIN</source>
        <extracomment>The preset was not able to be cleared. Please try again.</extracomment>
        <translation>Der Sender konnte nicht gelöscht werden. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>TXT_RID_INSTRUCTIONALTXT_THE_PRESET_WAS_NOT_ABLE_TO_BE_RENAMED_PLEASE_TRY_AGAIN</source>
        <extracomment>The preset was not able to be renamed. Please try again.</extracomment>
        <translation>Der Sender konnte nicht umbenannt werden. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>TXT_RID_INSTRUCTIONALTXT_THE_PRESET_WAS_NOT_ABLE_TO_BE_STORED_PLEASE_TRY_AGAIN</source>
        <extracomment>The preset was not able to be stored. Please try again.</extracomment>
        <translation>Der Sender konnte nicht gespeichert werden. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>TXT_RID_INSTRUCTIONALTXT_THE_RADIO_IS_NOT_PLAYING</source>
        <extracomment>the radio is not playing (no headset, or in standby)</extracomment>
        <translation>das Radio spielt nicht (kein Headset oder in Bereitschaft)</translation>
    </message>
    <message>
        <source>TXT_RID_INSTRUCTIONALTXT_THE_RADIO_IS_NOT_RUNNING</source>
        <extracomment>the radio is not running</extracomment>
        <translation>das Radio läuft nicht</translation>
    </message>
    <message>
        <source>TXT_RID_INSTRUCTIONALTXT_THE_RADIO_IS_QUITTING</source>
        <extracomment>the radio is quitting</extracomment>
        <translation>das Radio wird beendet</translation>
    </message>
    <message>
        <source>TXT_RID_INSTRUCTIONALTXT_THE_RECEIVER_IS_BUSY</source>
        <extracomment>The receiver is busy: another program is using it.</extracomment>
        <translation>Der Empfänger ist belegt: ein anderes Programm benutzt ihn.</translation>
    </message>
    <message>
        <source>TXT_RID_INSTRUCTIONALTXT_THE_RECEIVER_IS_NOT_THERE</source>
        <extracomment>The receiver is not there or has gone.</extracomment>
        <translation>Der Empfänger ist nicht da oder wurde entfernt.</translation>
    </message>
    <message>
        <source>TXT_RID_INSTRUCTIONALTXT_THE_STATION_DATABASE_IS_NOT_LOADED</source>
        <extracomment>the station database is not loaded: nothing could be stored</extracomment>
        <translation>die Senderdatenbank ist nicht geladen: nichts konnte gespeichert werden</translation>
    </message>
    <message>
        <source>TXT_RID_INSTRUCTIONALTXT_THE_TUNER_CANNOT_BE_OPENED</source>
        <extracomment>The tuner cannot be opened.</extracomment>
        <translation>Der Tuner lässt sich nicht öffnen.</translation>
    </message>
    <message>
        <source>TXT_RID_INSTRUCTIONALTXT_WHILE_ANOTHER_AUDIO_APPLICATION_IS_RUNNING_RADIO_CANNOT_BE_ACCESSED</source>
        <extracomment>While another audio application is running, radio cannot be accessed.</extracomment>
        <translation>Solange eine andere Audioanwendung läuft, kann das Radio nicht verwendet werden.</translation>
    </message>
    <message>
        <source>TXT_RID_INSTRUCTIONALTXT_WHILE_ON_THE_RADIO_PLAYER_SCREEN_PRESS_AND_HOLD_DESIRED_NUMBER_ON_KEYPAD_TO_STORE_A_STATION_PRESET</source>
        <extracomment>While on the radio player screen, press and hold the desired number (1-9) on the keypad to quickly store a station preset.</extracomment>
        <translation>Halten Sie im Radiobildschirm die gewünschte Zifferntaste (1–9) gedrückt, um einen Sender schnell zu speichern.</translation>
    </message>
    <message>
        <source>TXT_RID_INSTRUCTIONALTXT_WOULD_YOU_LIKE_TO_CLEAR_ALL_PRESET_STATIONS</source>
        <extracomment>Would you like to clear all preset stations?</extracomment>
        <translation>Möchten Sie alle gespeicherten Sender löschen?</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_AUTO</source>
        <extracomment>Auto</extracomment>
        <translation>Auto</translation>
    </message>
    <message>
        <source>TXT_RID_MEDIA_CONTROL_B_SCANNING</source>
        <extracomment>Scanning</extracomment>
        <translation>Suchlauf</translation>
    </message>
    <message>
        <source>TXT_RID_MEDIA_CONTROL_B_SEEKING</source>
        <extracomment>Seeking</extracomment>
        <translation>Sendersuche</translation>
    </message>
    <message>
        <source>TXT_RID_OPTION_ALTERNATIVE_FREQUENCIES</source>
        <extracomment>Alternative Frequencies</extracomment>
        <translation>Alternativfrequenzen</translation>
    </message>
    <message>
        <source>TXT_RID_OPTION_AUTO_STORE</source>
        <extracomment>Auto-Store</extracomment>
        <translation>Automatisch speichern</translation>
    </message>
    <message>
        <source>TXT_RID_OPTION_CANCEL</source>
        <extracomment>Cancel</extracomment>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>TXT_RID_OPTION_CLEAR</source>
        <extracomment>Clear</extracomment>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>TXT_RID_OPTION_CLEAR_ALL</source>
        <extracomment>Clear All</extracomment>
        <translation>Alle löschen</translation>
    </message>
    <message>
        <source>TXT_RID_OPTION_HIDE</source>
        <extracomment>Hide</extracomment>
        <translation>Ausblenden</translation>
    </message>
    <message>
        <source>TXT_RID_OPTION_MUTE_ASTERIK</source>
        <extracomment>Mute [*]</extracomment>
        <translation>Stumm [*]</translation>
    </message>
    <message>
        <source>TXT_RID_OPTION_OFF</source>
        <extracomment>Off</extracomment>
        <translation>Aus</translation>
    </message>
    <message>
        <source>TXT_RID_OPTION_PRESETS_LIST</source>
        <extracomment>Presets List</extracomment>
        <translation>Senderliste</translation>
    </message>
    <message>
        <source>TXT_RID_OPTION_RECORD</source>
        <extracomment>Record</extracomment>
        <translation>Aufnehmen</translation>
    </message>
    <message>
        <source>TXT_RID_OPTION_RENAME_BAND</source>
        <extracomment>Rename Band</extracomment>
        <translation>Band umbenennen</translation>
    </message>
    <message>
        <source>TXT_RID_OPTION_RENAME_PRESET</source>
        <extracomment>Rename Preset</extracomment>
        <translation>Sender umbenennen</translation>
    </message>
    <message>
        <source>TXT_RID_OPTION_SCAN</source>
        <extracomment>Scan</extracomment>
        <translation>Suchlauf</translation>
    </message>
    <message>
        <source>TXT_RID_OPTION_SCAN_PRESETS</source>
        <extracomment>Scan Presets</extracomment>
        <translation>Sender durchlaufen</translation>
    </message>
    <message>
        <source>TXT_RID_OPTION_SLEEP_TIMER</source>
        <extracomment>Sleep Timer</extracomment>
        <translation>Ausschalttimer</translation>
    </message>
    <message>
        <source>TXT_RID_OPTION_STOP_RECORDING</source>
        <extracomment>Stop Recording</extracomment>
        <translation>Aufnahme beenden</translation>
    </message>
    <message>
        <source>TXT_RID_OPTION_STORE</source>
        <extracomment>Store</extracomment>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>TXT_RID_OPTION_SWITCH_BANDS_HASH</source>
        <extracomment>Switch Bands [#]</extracomment>
        <translation>Band wechseln [#]</translation>
    </message>
    <message>
        <source>TXT_RID_OPTION_SWITCH_TO_HEADSET</source>
        <extracomment>Switch to Headset</extracomment>
        <translation>Zum Headset wechseln</translation>
    </message>
    <message>
        <source>TXT_RID_OPTION_SWITCH_TO_SPEAKER</source>
        <extracomment>Switch to Speaker</extracomment>
        <translation>Zum Lautsprecher wechseln</translation>
    </message>
    <message>
        <source>TXT_RID_OPTION_TUNE</source>
        <extracomment>Tune</extracomment>
        <translation>Einstellen</translation>
    </message>
    <message>
        <source>TXT_RID_OPTION_UNMUTE_ASTERIK</source>
        <extracomment>Unmute [*]</extracomment>
        <translation>Ton an [*]</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RBDS_ADULT_HITS</source>
        <extracomment>Adult hits</extracomment>
        <translation>Adult Hits</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RBDS_CLASSICAL</source>
        <extracomment>Classical</extracomment>
        <translation>Klassik</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RBDS_CLASSIC_ROCK</source>
        <extracomment>Classic rock</extracomment>
        <translation>Classic Rock</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RBDS_COLLEGE</source>
        <extracomment>College</extracomment>
        <translation>College</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RBDS_COUNTRY</source>
        <extracomment>Country</extracomment>
        <translation>Country</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RBDS_EMERGENCY</source>
        <extracomment>Emergency</extracomment>
        <translation>Notfall</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RBDS_EMERGENCY_TEST</source>
        <extracomment>Emergency test</extracomment>
        <translation>Notfalltest</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RBDS_FOREIGN_LANGUAGE</source>
        <extracomment>Foreign language</extracomment>
        <translation>Fremdsprachig</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RBDS_INFORMATION</source>
        <extracomment>Information</extracomment>
        <translation>Information</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RBDS_JAZZ</source>
        <extracomment>Jazz</extracomment>
        <translation>Jazz</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RBDS_NEWS</source>
        <extracomment>News</extracomment>
        <translation>Nachrichten</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RBDS_NOSTALGIA</source>
        <extracomment>Nostalgia</extracomment>
        <translation>Nostalgie</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RBDS_OLDIES</source>
        <extracomment>Oldies</extracomment>
        <translation>Oldies</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RBDS_PERSONALITY</source>
        <extracomment>Personality</extracomment>
        <translation>Persönlichkeit</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RBDS_PUBLIC</source>
        <extracomment>Public</extracomment>
        <translation>Öffentlich</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RBDS_RELIGIOUS_MUSIC</source>
        <extracomment>Religious music</extracomment>
        <translation>Religiöse Musik</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RBDS_RELIGIOUS_TALK</source>
        <extracomment>Religious talk</extracomment>
        <translation>Religiöses Wort</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RBDS_RHYTHM_AND_BLUES</source>
        <extracomment>Rhythm and blues</extracomment>
        <translation>Rhythm and Blues</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RBDS_ROCK</source>
        <extracomment>Rock</extracomment>
        <translation>Rock</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RBDS_SOFT</source>
        <extracomment>Soft</extracomment>
        <translation>Soft</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RBDS_SOFT_RHYTHM_AND_BLUES</source>
        <extracomment>Soft rhythm and blues</extracomment>
        <translation>Soft Rhythm and Blues</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RBDS_SOFT_ROCK</source>
        <extracomment>Soft rock</extracomment>
        <translation>Soft Rock</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RBDS_SPORTS</source>
        <extracomment>Sports</extracomment>
        <translation>Sport</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RBDS_TALK</source>
        <extracomment>Talk</extracomment>
        <translation>Gespräch</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RBDS_TOP_40</source>
        <extracomment>Top 40</extracomment>
        <translation>Top 40</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RBDS_WEATHER</source>
        <extracomment>Weather</extracomment>
        <translation>Wetter</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RDS_ALARM</source>
        <extracomment>Alarm</extracomment>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RDS_ALARM_TEST</source>
        <extracomment>Alarm test</extracomment>
        <translation>Alarmtest</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RDS_CHILDRENS_PROGRAMMES</source>
        <extracomment>Children's programmes</extracomment>
        <translation>Kinderprogramm</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RDS_COUNTRY_MUSIC</source>
        <extracomment>Country music</extracomment>
        <translation>Countrymusik</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RDS_CULTURE</source>
        <extracomment>Culture</extracomment>
        <translation>Kultur</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RDS_CURRENT_AFFAIRS</source>
        <extracomment>Current affairs</extracomment>
        <translation>Aktuelles</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RDS_DOCUMENTARY</source>
        <extracomment>Documentary</extracomment>
        <translation>Dokumentation</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RDS_DRAMA</source>
        <extracomment>Drama</extracomment>
        <translation>Hörspiel</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RDS_EASY_LISTENING</source>
        <extracomment>Easy listening</extracomment>
        <translation>Unterhaltungsmusik</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RDS_EDUCATION</source>
        <extracomment>Education</extracomment>
        <translation>Bildung</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RDS_FINANCE</source>
        <extracomment>Finance</extracomment>
        <translation>Wirtschaft</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RDS_FOLK_MUSIC</source>
        <extracomment>Folk music</extracomment>
        <translation>Volksmusik</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RDS_INFORMATION</source>
        <extracomment>Information</extracomment>
        <translation>Information</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RDS_JAZZ_MUSIC</source>
        <extracomment>Jazz music</extracomment>
        <translation>Jazz</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RDS_LEISURE</source>
        <extracomment>Leisure</extracomment>
        <translation>Freizeit</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RDS_LIGHT_CLASSICAL</source>
        <extracomment>Light classical</extracomment>
        <translation>Leichte Klassik</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RDS_NATIONAL_MUSIC</source>
        <extracomment>National music</extracomment>
        <translation>Landesmusik</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RDS_NEWS</source>
        <extracomment>News</extracomment>
        <translation>Nachrichten</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RDS_OLDIES_MUSIC</source>
        <extracomment>Oldies music</extracomment>
        <translation>Oldies</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RDS_OTHER_MUSIC</source>
        <extracomment>Other music</extracomment>
        <translation>Andere Musik</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RDS_PHONE_IN</source>
        <extracomment>Phone-in</extracomment>
        <translation>Anrufsendung</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RDS_POP_MUSIC</source>
        <extracomment>Pop music</extracomment>
        <translation>Popmusik</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RDS_RELIGION</source>
        <extracomment>Religion</extracomment>
        <translation>Religion</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RDS_ROCK_MUSIC</source>
        <extracomment>Rock music</extracomment>
        <translation>Rockmusik</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RDS_SCIENCE</source>
        <extracomment>Science</extracomment>
        <translation>Wissenschaft</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RDS_SERIOUS_CLASSICAL</source>
        <extracomment>Serious classical</extracomment>
        <translation>Ernste Klassik</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RDS_SOCIAL_AFFAIRS</source>
        <extracomment>Social affairs</extracomment>
        <translation>Soziales</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RDS_SPORT</source>
        <extracomment>Sport</extracomment>
        <translation>Sport</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RDS_TRAVEL</source>
        <extracomment>Travel</extracomment>
        <translation>Reise</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RDS_VARIED</source>
        <extracomment>Varied</extracomment>
        <translation>Unterhaltung</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RDS_WEATHER</source>
        <extracomment>Weather</extracomment>
        <translation>Wetter</translation>
    </message>
    <message>
        <source>TXT_RID_SM_LABEL_PLAYBACK_VOLUME</source>
        <extracomment>Playback Volume</extracomment>
        <translation>Wiedergabelautstärke</translation>
    </message>
    <message>
        <source>TXT_RID_SOFTKEY_BACK</source>
        <extracomment>Back</extracomment>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>TXT_RID_SOFTKEY_CANCEL</source>
        <extracomment>Cancel</extracomment>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>TXT_RID_SOFTKEY_NO</source>
        <extracomment>No</extracomment>
        <translation>Nein</translation>
    </message>
    <message>
        <source>TXT_RID_SOFTKEY_OK</source>
        <extracomment>OK</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>TXT_RID_SOFTKEY_OPTIONS</source>
        <extracomment>Options</extracomment>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>TXT_RID_SOFTKEY_SAVE</source>
        <extracomment>Save</extracomment>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>TXT_RID_SOFTKEY_SELECT</source>
        <extracomment>Select</extracomment>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>TXT_RID_SOFTKEY_YES</source>
        <extracomment>Yes</extracomment>
        <translation>Ja</translation>
    </message>
    <message>
        <source>FMT_RID_PRESETFILE_LINE_1_QUOTED_FIELD_NOT_CLOSED</source>
        <extracomment>line %1: quoted field not closed</extracomment>
        <translation>Zeile %1: Feld in Anführungszeichen nicht geschlossen</translation>
    </message>
    <message>
        <source>FMT_RID_PRESETFILE_LINE_1_TEXT_AFTER_A_CLOSING_QUOTE</source>
        <extracomment>line %1: text after a closing quote</extracomment>
        <translation>Zeile %1: Text nach dem schließenden Anführungszeichen</translation>
    </message>
    <message>
        <source>FMT_RID_PRESETFILE_LINE_1_A_QUOTE_INSIDE_AN_UNQUOTED_FIELD</source>
        <extracomment>line %1: a quote inside an unquoted field</extracomment>
        <translation>Zeile %1: Anführungszeichen in einem Feld ohne Anführungszeichen</translation>
    </message>
    <message>
        <source>FMT_RID_PRESETFILE_LINE_1_EMPTY_BAND_NAME</source>
        <extracomment>line %1: empty band name</extracomment>
        <translation>Zeile %1: leerer Bandname</translation>
    </message>
    <message>
        <source>FMT_RID_PRESETFILE_LINE_1_BAND_NAME_LONGER_THAN_2_CHARACTERS</source>
        <extracomment>line %1: band name longer than %2 characters</extracomment>
        <translation>Zeile %1: Bandname länger als %2 Zeichen</translation>
    </message>
    <message>
        <source>FMT_RID_PRESETFILE_LINE_1_NAME_LONGER_THAN_2_CHARACTERS</source>
        <extracomment>line %1: name longer than %2 characters</extracomment>
        <translation>Zeile %1: Name länger als %2 Zeichen</translation>
    </message>
    <message>
        <source>FMT_RID_PRESETFILE_LINE_1_BAND_NAME_HOLDS_A_CONTROL_CHARACTER</source>
        <extracomment>line %1: band name holds a control character</extracomment>
        <translation>Zeile %1: Bandname enthält ein Steuerzeichen</translation>
    </message>
    <message>
        <source>FMT_RID_PRESETFILE_LINE_1_NAME_HOLDS_A_CONTROL_CHARACTER</source>
        <extracomment>line %1: name holds a control character</extracomment>
        <translation>Zeile %1: Name enthält ein Steuerzeichen</translation>
    </message>
    <message>
        <source>FMT_RID_PRESETFILE_1_LINE_2_NOT_UTF8_TEXT</source>
        <extracomment>%1: line %2: not UTF-8 text</extracomment>
        <translation>%1: Zeile %2: kein UTF-8-Text</translation>
    </message>
    <message>
        <source>FMT_RID_PRESETFILE_THE_FIRST_LINE_MUST_BE_1</source>
        <extracomment>line 1: the first line must be %1</extracomment>
        <translation>Zeile 1: die erste Zeile muss %1 lauten</translation>
    </message>
    <message numerus="yes">
        <source>FMT_RID_PRESETFILE_LINE_1_2_FIELDS_EXPECTED_4</source>
        <extracomment>line %1: %2 fields, expected 4</extracomment>
        <translation>
            <numerusform>Zeile %1: %2 Feld, erwartet 4</numerusform>
            <numerusform>Zeile %1: %2 Felder, erwartet 4</numerusform>
        </translation>
    </message>
    <message>
        <source>FMT_RID_PRESETFILE_LINE_1_SLOT_2_IS_NOT_A_NUMBER</source>
        <extracomment>line %1: slot '%2' is not a number</extracomment>
        <translation>Zeile %1: Speicherplatz „%2“ ist keine Zahl</translation>
    </message>
    <message>
        <source>FMT_RID_PRESETFILE_LINE_1_SLOT_2_IS_OUTSIDE_1_9</source>
        <extracomment>line %1: slot %2 is outside 1-9</extracomment>
        <translation>Zeile %1: Speicherplatz %2 liegt nicht in 1–9</translation>
    </message>
    <message>
        <source>FMT_RID_PRESETFILE_LINE_1_FREQUENCY_2_IS_NOT_A_NUMBER</source>
        <extracomment>line %1: frequency '%2' is not a number of kHz</extracomment>
        <translation>Zeile %1: Frequenz „%2“ ist keine Zahl in kHz</translation>
    </message>
    <message>
        <source>FMT_RID_PRESETFILE_LINE_1_FREQUENCY_2_IS_OUTSIDE_THE_BAND_3_4</source>
        <extracomment>line %1: frequency %2 kHz is outside the band (%3-%4 kHz)</extracomment>
        <translation>Zeile %1: Frequenz %2 kHz liegt außerhalb des Bands (%3–%4 kHz)</translation>
    </message>
    <message>
        <source>FMT_RID_PRESETFILE_LINE_1_BAND_2_HAS_SLOT_3_TWICE</source>
        <extracomment>line %1: band '%2' has slot %3 twice</extracomment>
        <translation>Zeile %1: Band „%2“ hat Speicherplatz %3 doppelt</translation>
    </message>
    <message>
        <source>TXT_RID_PRESETFILE_NO_PRESETS_AFTER_THE_FIRST_LINE</source>
        <extracomment>no presets after the first line</extracomment>
        <translation>keine Sender nach der ersten Zeile</translation>
    </message>
    <message>
        <source>FMT_RID_CMDLINE_ALREADY_RUNNING_AS_PROCESS_1_ON_2_THIS_COPY_ENDS</source>
        <extracomment>already running as process %1 on %2; this copy ends</extracomment>
        <translation>läuft bereits als Prozess %1 auf %2; diese Kopie endet</translation>
    </message>
    <message>
        <source>FMT_RID_CMDLINE_ALREADY_RUNNING_AS_PROCESS_1_ON_2_NO_BUS</source>
        <extracomment>already running as process %1 on %2; without a session bus the commands cannot reach it</extracomment>
        <translation>läuft bereits als Prozess %1 auf %2; ohne Sitzungsbus erreichen die Befehle es nicht</translation>
    </message>
    <message>
        <source>TXT_RID_CMDLINE_NO_DISPLAY_TO_SHOW_THE_RADIO_ON</source>
        <extracomment>no display to show the radio on (neither DISPLAY nor WAYLAND_DISPLAY is set)</extracomment>
        <translation>keine Anzeige, auf der das Radio erscheinen kann (weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt)</translation>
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
        <translation>Aufruf: fmradio [OPTION]... [BEFEHL]...
Ein UKW-Radio mit Senderspeichern in Bändern.

  --tuner=BACKEND         der Empfänger: auto, simulated, v4l2[:DEVICE],
                          rtlsdr[:INDEX], rtltcp:HOST:PORT oder
                          iq:FILE,rate=R,centre=F; --tuner=list zeigt sie
  --scale=N               den Telefonbildschirm N-fach vergrößert zeichnen
                          (1 bis 4; Vorgabe: ein Drittel des Bildschirms)
  --export-presets=FILE   die Sender aller Bänder in FILE (CSV) schreiben
                          und beenden
  --import-presets=FILE   die Bänder aus FILE (CSV) als neue Bänder
                          hinzufügen und beenden (ein laufendes Radio
                          erledigt beides selbst)
  -h, --help              diese Hilfe anzeigen und beenden
  --version               Version und Lizenz anzeigen und beenden
  -platform NAME          Qts eigene Optionen (-platform, -display, -style,
                          ...) gehen an Qt

Befehle an das laufende Radio, ohne dass eine Anzeige nötig ist (läuft kein
Radio, startet es und führt sie dann aus):
  --record                die Aufnahme des Empfangenen starten
  --stop-recording        die Aufnahme beenden
  --sleep=MINUTES         nach MINUTES (0 bis 1440) beenden und dabei wie
                          beim Beenden speichern, in den letzten 30 s den
                          Ton ausblenden; --sleep=0 hebt den Schlaf-Timer auf
  --auto-store            die stärksten Sender in einem neuen Band speichern

Rückgabewert: 0, wenn das Radio endete oder ein laufendes nach vorn geholt
wurde oder die Befehle annahm; 1, wenn das laufende Radio einen Befehl
ablehnte, eine Senderdatei nicht geschrieben oder gelesen werden konnte (eine
Zeile in der Standardfehlerausgabe nennt den Grund) oder keine Anzeige für
das Radio da ist; 2 bei einer ungültigen Option oder einem genannten Tuner,
der sich nicht verwenden lässt.
</translation>
    </message>
    <message>
        <source>FMT_RID_TUNER_1_2</source>
        <extracomment>tuner %1: %2</extracomment>
        <translation>Tuner %1: %2</translation>
    </message>
    <message>
        <source>FMT_RID_TUNER_UNKNOWN_1_USE_2</source>
        <extracomment>unknown tuner '%1' (use %2)</extracomment>
        <translation>unbekannter Tuner „%1“ (möglich: %2)</translation>
    </message>
    <message>
        <source>TXT_RID_TUNER_NO_V4L2_RECEIVER</source>
        <extracomment>no V4L2 FM receiver found</extracomment>
        <translation>kein V4L2-UKW-Empfänger gefunden</translation>
    </message>
    <message>
        <source>TXT_RID_TUNER_SIMULATED</source>
        <extracomment>the simulated tuner</extracomment>
        <translation>der simulierte Tuner</translation>
    </message>
    <message>
        <source>TXT_RID_TUNER_NONE_FOUND</source>
        <extracomment>no FM receiver or RTL-SDR dongle found</extracomment>
        <translation>kein UKW-Empfänger und kein RTL-SDR-Stick gefunden</translation>
    </message>
    <message>
        <source>FMT_RID_TUNER_CANNOT_FIND_1_2</source>
        <extracomment>cannot find %1: %2</extracomment>
        <translation>%1 nicht gefunden: %2</translation>
    </message>
    <message>
        <source>FMT_RID_TUNER_CANNOT_CONNECT_TO_1_2_3</source>
        <extracomment>cannot connect to %1:%2: %3</extracomment>
        <translation>keine Verbindung zu %1:%2: %3</translation>
    </message>
    <message>
        <source>FMT_RID_TUNER_1_2_SENT_NOTHING_FOR_3_MS</source>
        <extracomment>%1:%2 sent nothing for %3 ms</extracomment>
        <translation>%1:%2 hat %3 ms lang nichts gesendet</translation>
    </message>
    <message>
        <source>FMT_RID_TUNER_1_2_CLOSED_THE_CONNECTION</source>
        <extracomment>%1:%2 closed the connection</extracomment>
        <translation>%1:%2 hat die Verbindung beendet</translation>
    </message>
    <message>
        <source>FMT_RID_TUNER_1_2_TAKES_NO_COMMANDS</source>
        <extracomment>%1:%2 takes no commands</extracomment>
        <translation>%1:%2 nimmt keine Befehle an</translation>
    </message>
    <message>
        <source>FMT_RID_TUNER_CANNOT_SEND_TO_1_2_3</source>
        <extracomment>cannot send to %1:%2: %3</extracomment>
        <translation>kann nicht an %1:%2 senden: %3</translation>
    </message>
    <message>
        <source>FMT_RID_TUNER_1_2_IS_NOT_AN_RTL_TCP_SERVER</source>
        <extracomment>%1:%2 is not an rtl_tcp server</extracomment>
        <translation>%1:%2 ist kein rtl_tcp-Server</translation>
    </message>
    <message>
        <source>FMT_RID_TUNER_SIGNAL_PROCESSING_MISSING_1</source>
        <extracomment>the software receiver's signal processing is missing: %1</extracomment>
        <translation>dem Software-Empfänger fehlt die Signalverarbeitung: %1</translation>
    </message>
    <message>
        <source>FMT_RID_TUNER_BAD_OPTION_1</source>
        <extracomment>bad option "%1"</extracomment>
        <translation>ungültige Angabe „%1“</translation>
    </message>
    <message>
        <source>TXT_RID_TUNER_NO_FILE_NAMED</source>
        <extracomment>no file named</extracomment>
        <translation>keine Datei angegeben</translation>
    </message>
    <message>
        <source>TXT_RID_TUNER_NO_SAMPLE_RATE</source>
        <extracomment>no sample rate (rate=...)</extracomment>
        <translation>keine Abtastrate (rate=...)</translation>
    </message>
    <message>
        <source>TXT_RID_TUNER_NO_CENTRE</source>
        <extracomment>no centre frequency (centre=...)</extracomment>
        <translation>keine Mittenfrequenz (centre=...)</translation>
    </message>
    <message>
        <source>FMT_RID_TUNER_1_IS_NOT_HOST_PORT</source>
        <extracomment>"%1" is not HOST:PORT</extracomment>
        <translation>„%1“ ist nicht HOST:PORT</translation>
    </message>
    <message>
        <source>FMT_RID_TUNER_1_IS_NOT_A_DONGLE_NUMBER</source>
        <extracomment>"%1" is not a dongle number</extracomment>
        <translation>„%1“ ist keine Sticknummer</translation>
    </message>
    <message>
        <source>FMT_RID_TUNER_1_IS_NOT_A_SOFTWARE_RECEIVER</source>
        <extracomment>"%1" is not a software receiver</extracomment>
        <translation>„%1“ ist kein Software-Empfänger</translation>
    </message>
    <message>
        <source>FMT_RID_TUNER_1_IS_NOT_A_WAV_FILE</source>
        <extracomment>%1 is not a WAV file</extracomment>
        <translation>%1 ist keine WAV-Datei</translation>
    </message>
    <message>
        <source>FMT_RID_TUNER_1_HAS_NO_2_CHUNK</source>
        <extracomment>%1 has no %2 chunk</extracomment>
        <translation>%1 hat keinen %2-Block</translation>
    </message>
    <message>
        <source>FMT_RID_TUNER_1_HAS_A_BROKEN_FMT_CHUNK</source>
        <extracomment>%1 has a broken fmt chunk</extracomment>
        <translation>%1 hat einen beschädigten fmt-Block</translation>
    </message>
    <message>
        <source>FMT_RID_TUNER_1_HAS_A_SHORT_FMT_CHUNK</source>
        <extracomment>%1 has a short fmt chunk</extracomment>
        <translation>%1 hat einen zu kurzen fmt-Block</translation>
    </message>
    <message>
        <source>FMT_RID_TUNER_1_HAS_2_CHANNELS</source>
        <extracomment>%1 has %2 channels, I/Q needs 2</extracomment>
        <translation>%1 hat %2 Kanäle, I/Q braucht 2</translation>
    </message>
    <message>
        <source>FMT_RID_TUNER_1_2_BIT_FORMAT_3_NOT_SUPPORTED</source>
        <extracomment>%1: %2-bit samples of format %3 are not supported</extracomment>
        <translation>%1: %2-Bit-Abtastwerte im Format %3 werden nicht unterstützt</translation>
    </message>
    <message>
        <source>FMT_RID_TUNER_1_IS_RECORDED_AT_2_HZ</source>
        <extracomment>%1 is recorded at %2 Hz, not at the rate given</extracomment>
        <translation>%1 ist mit %2 Hz aufgenommen, nicht mit der angegebenen Rate</translation>
    </message>
    <message>
        <source>FMT_RID_TUNER_1_HAS_DATA_BEFORE_FMT</source>
        <extracomment>%1 has its data before its fmt chunk</extracomment>
        <translation>%1 hat seine Daten vor dem fmt-Block</translation>
    </message>
    <message>
        <source>FMT_RID_TUNER_1_IS_CUT_SHORT</source>
        <extracomment>%1 is cut short: its data does not fill its last sample</extracomment>
        <translation>%1 ist abgeschnitten: die Daten füllen den letzten Abtastwert nicht</translation>
    </message>
    <message>
        <source>FMT_RID_TUNER_1_HAS_A_BROKEN_CHUNK</source>
        <extracomment>%1 has a broken chunk</extracomment>
        <translation>%1 hat einen beschädigten Block</translation>
    </message>
    <message>
        <source>FMT_RID_TUNER_1_SIZE_2_NOT_WHOLE_3_BYTE_SAMPLES</source>
        <extracomment>%1: its size (%2 bytes) is not a whole number of %3-byte samples</extracomment>
        <translation>%1: die Größe (%2 Byte) ist kein Vielfaches von %3-Byte-Abtastwerten</translation>
    </message>
    <message>
        <source>FMT_RID_TUNER_1_HOLDS_NO_SAMPLES</source>
        <extracomment>%1 holds no samples</extracomment>
        <translation>%1 enthält keine Abtastwerte</translation>
    </message>
    <message>
        <source>FMT_RID_TUNER_RATE_1_OUTSIDE_2_TO_3</source>
        <extracomment>a sample rate of %1 Hz is outside %2 to %3 Hz</extracomment>
        <translation>eine Abtastrate von %1 Hz liegt außerhalb von %2 bis %3 Hz</translation>
    </message>
    <message>
        <source>FMT_RID_TUNER_CENTRE_1_OUTSIDE_2_TO_3</source>
        <extracomment>a centre of %1 Hz is outside %2 to %3 Hz</extracomment>
        <translation>eine Mittenfrequenz von %1 Hz liegt außerhalb von %2 bis %3 Hz</translation>
    </message>
    <message>
        <source>TXT_RID_TUNER_LIBRTLSDR_CANNOT_BE_LOADED</source>
        <extracomment>librtlsdr cannot be loaded</extracomment>
        <translation>librtlsdr lässt sich nicht laden</translation>
    </message>
    <message>
        <source>FMT_RID_TUNER_NO_DONGLE_1_2_FOUND</source>
        <extracomment>there is no RTL-SDR dongle %1 (%2 found)</extracomment>
        <translation>es gibt keinen RTL-SDR-Stick %1 (%2 gefunden)</translation>
    </message>
    <message>
        <source>TXT_RID_TUNER_NO_DONGLE_FOUND</source>
        <extracomment>no RTL-SDR dongle found</extracomment>
        <translation>kein RTL-SDR-Stick gefunden</translation>
    </message>
    <message>
        <source>FMT_RID_TUNER_CANNOT_OPEN_DONGLE_1</source>
        <extracomment>cannot open RTL-SDR dongle %1 (in use, or no access to it)</extracomment>
        <translation>RTL-SDR-Stick %1 lässt sich nicht öffnen (belegt oder kein Zugriff)</translation>
    </message>
    <message>
        <source>FMT_RID_TUNER_DONGLE_1_REFUSES_RATE_2</source>
        <extracomment>RTL-SDR dongle %1 refuses a sample rate of %2 Hz</extracomment>
        <translation>RTL-SDR-Stick %1 lehnt eine Abtastrate von %2 Hz ab</translation>
    </message>
    <message>
        <source>FMT_RID_TUNER_DONGLE_1_REFUSES_CORRECTION_2</source>
        <extracomment>RTL-SDR dongle %1 refuses a correction of %2 ppm</extracomment>
        <translation>RTL-SDR-Stick %1 lehnt eine Korrektur von %2 ppm ab</translation>
    </message>
    <message>
        <source>FMT_RID_TUNER_DONGLE_1_REFUSES_GAIN</source>
        <extracomment>RTL-SDR dongle %1 refuses the gain setting</extracomment>
        <translation>RTL-SDR-Stick %1 lehnt die Verstärkungseinstellung ab</translation>
    </message>
    <message>
        <source>FMT_RID_TUNER_DONGLE_1_REFUSES_FREQUENCY_2</source>
        <extracomment>RTL-SDR dongle %1 refuses the frequency %2 Hz</extracomment>
        <translation>RTL-SDR-Stick %1 lehnt die Frequenz %2 Hz ab</translation>
    </message>
    <message>
        <source>FMT_RID_TUNER_DONGLE_1_CANNOT_STREAM</source>
        <extracomment>RTL-SDR dongle %1 cannot start streaming</extracomment>
        <translation>RTL-SDR-Stick %1 kann die Übertragung nicht starten</translation>
    </message>
    <message>
        <source>TXT_RID_TUNER_NOT_A_V4L2_DEVICE</source>
        <extracomment>is not a V4L2 device</extracomment>
        <translation>ist kein V4L2-Gerät</translation>
    </message>
    <message>
        <source>TXT_RID_TUNER_NOT_A_RADIO_DEVICE</source>
        <extracomment>is not a radio device</extracomment>
        <translation>ist kein Radiogerät</translation>
    </message>
    <message>
        <source>TXT_RID_TUNER_HAS_NO_TUNER</source>
        <extracomment>has no tuner</extracomment>
        <translation>hat keinen Tuner</translation>
    </message>
    <message>
        <source>TXT_RID_TUNER_HAS_NO_FM_RANGE</source>
        <extracomment>has no FM range</extracomment>
        <translation>hat keinen UKW-Bereich</translation>
    </message>
</context>
</TS>
