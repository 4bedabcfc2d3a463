<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>fmradio</name>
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
    <message>
        <source>FMT_RID_OPTION_1_MINUTES</source>
        <extracomment>%1 minutes</extracomment>
        <translation>%1 Minuten</translation>
    </message>
    <message>
        <source>FMT_RID_SLEEP_TIME_LEFT_1</source>
        <extracomment>Off in %1</extracomment>
        <translation>Aus in %1</translation>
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
        <source>TXT_RID_INSTRUCTIONALTXT_NO_PERMISSION_FOR_THE_RECEIVER</source>
        <extracomment>There is no permission to use the receiver.</extracomment>
        <translation>Es fehlt die Berechtigung, den Empfänger zu benutzen.</translation>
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
        <source>TXT_RID_OPTION_RECORD</source>
        <extracomment>Record</extracomment>
        <translation>Aufnehmen</translation>
    </message>
    <message>
        <source>TXT_RID_OPTION_STOP_RECORDING</source>
        <extracomment>Stop Recording</extracomment>
        <translation>Aufnahme beenden</translation>
    </message>
    <message>
        <source>TXT_RID_HEADER_RECORDING_STOPPED</source>
        <extracomment>Recording Stopped</extracomment>
        <translation>Aufnahme beendet</translation>
    </message>
    <message>
        <source>TXT_RID_HEADER_RECORDING_NOT_STARTED</source>
        <extracomment>Recording Not Started</extracomment>
        <translation>Aufnahme nicht gestartet</translation>
    </message>
    <message>
        <source>FMT_RID_INSTRUCTIONALTXT_RECORDING_STOPPED_STANDBY_1</source>
        <extracomment>The radio went to standby. The recording is kept in %1.</extracomment>
        <translation>Das Radio ist in Bereitschaft gegangen. Die Aufnahme ist in %1 gespeichert.</translation>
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
        <source>TXT_RID_OPTION_AUTO_STORE</source>
        <extracomment>Auto-Store</extracomment>
        <translation>Automatisch speichern</translation>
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
        <source>TXT_RID_OPTION_ALTERNATIVE_FREQUENCIES</source>
        <extracomment>Alternative Frequencies</extracomment>
        <translation>Alternativfrequenzen</translation>
    </message>
</context>
</TS>
