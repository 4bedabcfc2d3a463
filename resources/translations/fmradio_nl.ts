<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>fmradio</name>
    <message>
        <source>FMT_RID_HEADER_1_STATION_PRESETS</source>
        <extracomment>%1 Station Presets</extracomment>
        <translation>Voorkeurzenders %1</translation>
    </message>
    <message>
        <source>FMT_RID_INSTRUCTIONALTXT_1_2_THE_RADIO_PLAYS_AGAIN_WHEN_IT_IS_BACK</source>
        <extracomment>%1: %2 The radio plays again when it is back.</extracomment>
        <translation>%1: %2 De radio speelt weer zodra hij terug is.</translation>
    </message>
    <message>
        <source>FMT_RID_INSTRUCTIONALTXT_1_2_THE_RADIO_PLAYS_THE_SIMULATED_TUNER</source>
        <extracomment>%1: %2 The radio plays the simulated tuner.</extracomment>
        <translation>%1: %2 De radio speelt de gesimuleerde tuner.</translation>
    </message>
    <message>
        <source>FMT_RID_INSTRUCTIONALTXT_1_STORED_AS_PRESET_2</source>
        <extracomment>%1 stored as preset %2</extracomment>
        <translation>%1 opgeslagen als voorkeur %2</translation>
    </message>
    <message>
        <source>FMT_RID_INSTRUCTIONALTXT_THE_STATIONS_IN_1_CANNOT_BE_READ</source>
        <extracomment>The stations in %1 cannot be read. The radio starts with empty bands and leaves the file as it is.</extracomment>
        <translation>De zenders in %1 kunnen niet worden gelezen. De radio start met lege banden en laat het bestand zoals het is.</translation>
    </message>
    <message>
        <source>FMT_RID_INSTRUCTIONALTXT_VOLUME_1</source>
        <extracomment>Volume %1</extracomment>
        <translation>Volume %1</translation>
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
        <translation>Voorkeur %1</translation>
    </message>
    <message numerus="yes">
        <source>FMT_RID_OPTION_1_MINUTES</source>
        <extracomment>%1 minutes</extracomment>
        <translation>
            <numerusform>%1 minuut</numerusform>
            <numerusform>%1 minuten</numerusform>
        </translation>
    </message>
    <message>
        <source>FMT_RID_SLEEP_TIME_LEFT_1</source>
        <extracomment>Off in %1</extracomment>
        <translation>Uit over %1</translation>
    </message>
    <message>
        <source>TXT_RID_HEADER_BAND_NAME</source>
        <extracomment>Band Name</extracomment>
        <translation>Bandnaam</translation>
    </message>
    <message>
        <source>TXT_RID_HEADER_DUPLICATE_NAME</source>
        <extracomment>Duplicate Name</extracomment>
        <translation>Naam bestaat al</translation>
    </message>
    <message>
        <source>TXT_RID_HEADER_PRESET_NAME</source>
        <extracomment>Preset Name</extracomment>
        <translation>Zendernaam</translation>
    </message>
    <message>
        <source>TXT_RID_HEADER_PRESET_STORED</source>
        <extracomment>Preset Stored</extracomment>
        <translation>Zender opgeslagen</translation>
    </message>
    <message>
        <source>TXT_RID_HEADER_RADIO</source>
        <extracomment>FM Radio</extracomment>
        <translation>FM-radio</translation>
    </message>
    <message>
        <source>TXT_RID_HEADER_RADIO_UNAVAILABLE</source>
        <extracomment>Radio Unavailable</extracomment>
        <translation>Radio niet beschikbaar</translation>
    </message>
    <message>
        <source>TXT_RID_HEADER_RECEIVER_GONE</source>
        <extracomment>Receiver Gone</extracomment>
        <translation>Ontvanger verwijderd</translation>
    </message>
    <message>
        <source>TXT_RID_HEADER_RECEIVER_NOT_USED</source>
        <extracomment>Receiver Not Used</extracomment>
        <translation>Ontvanger niet gebruikt</translation>
    </message>
    <message>
        <source>TXT_RID_HEADER_STATIONS_NOT_LOADED</source>
        <extracomment>Stations Not Loaded</extracomment>
        <translation>Zenders niet geladen</translation>
    </message>
    <message>
        <source>TXT_RID_HEADER_STATION_PRESET_LIST</source>
        <extracomment>Station Preset List</extracomment>
        <translation>Voorkeurzenders</translation>
    </message>
    <message>
        <source>TXT_RID_INSTRUCTIONALTXT_ENTER_BAND_NAME</source>
        <extracomment>Enter Band Name:</extracomment>
        <translation>Naam van de band:</translation>
    </message>
    <message>
        <source>TXT_RID_INSTRUCTIONALTXT_ENTER_PRESET_NAME</source>
        <extracomment>Enter Preset Name:</extracomment>
        <translation>Naam van de zender:</translation>
    </message>
    <message>
        <source>TXT_RID_INSTRUCTIONALTXT_NO_PERMISSION_FOR_THE_RECEIVER</source>
        <extracomment>There is no permission to use the receiver.</extracomment>
        <translation>Er is geen toestemming om de ontvanger te gebruiken.</translation>
    </message>
    <message>
        <source>TXT_RID_INSTRUCTIONALTXT_PLEASE_PLUG_IN_RADIO_HEADSET_TO_ACCESS_THE_RADIO</source>
        <extracomment>Please plug in radio headset to access the radio.</extracomment>
        <translation>Sluit de hoofdtelefoon aan om naar de radio te luisteren.</translation>
    </message>
    <message>
        <source>TXT_RID_INSTRUCTIONALTXT_SELECT_BAND_TO_SEE_STORED_PRESETS</source>
        <extracomment>Select band to see stored presets.</extracomment>
        <translation>Kies een band om de opgeslagen zenders te zien.</translation>
    </message>
    <message>
        <source>TXT_RID_INSTRUCTIONALTXT_SELECT_WHEN_THE_RADIO_TURNS_OFF</source>
        <extracomment>Select when the radio turns off.</extracomment>
        <translation>Kies wanneer de radio uitgaat.</translation>
    </message>
    <message>
        <source>TXT_RID_INSTRUCTIONALTXT_THE_BAND_WAS_NOT_ABLE_TO_BE_RENAMED_PLEASE_TRY_AGAIN</source>
        <extracomment>The band was not able to be renamed. Please try again.</extracomment>
        <translation>De band kon niet worden hernoemd. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>TXT_RID_INSTRUCTIONALTXT_THE_LIST_OF_PRESETS_WAS_NOT_ABLE_TO_BE_CLEARED_PLEASE_TRY_AGAIN</source>
        <extracomment>The list of presets was not able to be cleared. Please try again.</extracomment>
        <translation>De lijst met voorkeurzenders kon niet worden gewist. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>TXT_RID_INSTRUCTIONALTXT_THE_NAME_YOU_HAVE_SELECTED_IS_ALREADY_IN_USE_PLEASE_ENTER_A_NEW_BAND_NAME</source>
        <extracomment>The name you have selected is already in use. Please enter a new band name.</extracomment>
        <translation>Deze naam wordt al gebruikt. Voer een andere bandnaam in.</translation>
    </message>
    <message>
        <source>TXT_RID_INSTRUCTIONALTXT_THE_PRESET_WAS_NOT_ABLE_TO_BE_CLEARED_PLEASE_TRY_AGAIN</source>
        <extracomment>The preset was not able to be cleared. Please try again.</extracomment>
        <translation>De voorkeurzender kon niet worden gewist. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>TXT_RID_INSTRUCTIONALTXT_THE_PRESET_WAS_NOT_ABLE_TO_BE_RENAMED_PLEASE_TRY_AGAIN</source>
        <extracomment>The preset was not able to be renamed. Please try again.</extracomment>
        <translation>De voorkeurzender kon niet worden hernoemd. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>TXT_RID_INSTRUCTIONALTXT_THE_PRESET_WAS_NOT_ABLE_TO_BE_STORED_PLEASE_TRY_AGAIN</source>
        <extracomment>The preset was not able to be stored. Please try again.</extracomment>
        <translation>De voorkeurzender kon niet worden opgeslagen. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>TXT_RID_INSTRUCTIONALTXT_THE_RECEIVER_IS_BUSY</source>
        <extracomment>The receiver is busy: another program is using it.</extracomment>
        <translation>De ontvanger is bezet: een ander programma gebruikt hem.</translation>
    </message>
    <message>
        <source>TXT_RID_INSTRUCTIONALTXT_THE_RECEIVER_IS_NOT_THERE</source>
        <extracomment>The receiver is not there or has gone.</extracomment>
        <translation>De ontvanger is er niet of is verwijderd.</translation>
    </message>
    <message>
        <source>TXT_RID_INSTRUCTIONALTXT_THE_TUNER_CANNOT_BE_OPENED</source>
        <extracomment>The tuner cannot be opened.</extracomment>
        <translation>De tuner kan niet worden geopend.</translation>
    </message>
    <message>
        <source>TXT_RID_INSTRUCTIONALTXT_WHILE_ANOTHER_AUDIO_APPLICATION_IS_RUNNING_RADIO_CANNOT_BE_ACCESSED</source>
        <extracomment>While another audio application is running, radio cannot be accessed.</extracomment>
        <translation>Zolang een andere audiotoepassing actief is, kan de radio niet worden gebruikt.</translation>
    </message>
    <message>
        <source>TXT_RID_INSTRUCTIONALTXT_WHILE_ON_THE_RADIO_PLAYER_SCREEN_PRESS_AND_HOLD_DESIRED_NUMBER_ON_KEYPAD_TO_STORE_A_STATION_PRESET</source>
        <extracomment>While on the radio player screen, press and hold the desired number (1-9) on the keypad to quickly store a station preset.</extracomment>
        <translation>Houd in het radioscherm de gewenste cijfertoets (1–9) ingedrukt om snel een zender op te slaan.</translation>
    </message>
    <message>
        <source>TXT_RID_INSTRUCTIONALTXT_WOULD_YOU_LIKE_TO_CLEAR_ALL_PRESET_STATIONS</source>
        <extracomment>Would you like to clear all preset stations?</extracomment>
        <translation>Wilt u alle voorkeurzenders wissen?</translation>
    </message>
    <message>
        <source>TXT_RID_MEDIA_CONTROL_B_SCANNING</source>
        <extracomment>Scanning</extracomment>
        <translation>Scannen</translation>
    </message>
    <message>
        <source>TXT_RID_MEDIA_CONTROL_B_SEEKING</source>
        <extracomment>Seeking</extracomment>
        <translation>Zoeken</translation>
    </message>
    <message>
        <source>TXT_RID_OPTION_CANCEL</source>
        <extracomment>Cancel</extracomment>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>TXT_RID_OPTION_CLEAR</source>
        <extracomment>Clear</extracomment>
        <translation>Wissen</translation>
    </message>
    <message>
        <source>TXT_RID_OPTION_CLEAR_ALL</source>
        <extracomment>Clear All</extracomment>
        <translation>Alles wissen</translation>
    </message>
    <message>
        <source>TXT_RID_OPTION_HIDE</source>
        <extracomment>Hide</extracomment>
        <translation>Verbergen</translation>
    </message>
    <message>
        <source>TXT_RID_OPTION_MUTE_ASTERIK</source>
        <extracomment>Mute [*]</extracomment>
        <translation>Dempen [*]</translation>
    </message>
    <message>
        <source>TXT_RID_OPTION_OFF</source>
        <extracomment>Off</extracomment>
        <translation>Uit</translation>
    </message>
    <message>
        <source>TXT_RID_OPTION_PRESETS_LIST</source>
        <extracomment>Presets List</extracomment>
        <translation>Voorkeurzenders</translation>
    </message>
    <message>
        <source>TXT_RID_OPTION_RENAME_BAND</source>
        <extracomment>Rename Band</extracomment>
        <translation>Band hernoemen</translation>
    </message>
    <message>
        <source>TXT_RID_OPTION_RENAME_PRESET</source>
        <extracomment>Rename Preset</extracomment>
        <translation>Zender hernoemen</translation>
    </message>
    <message>
        <source>TXT_RID_OPTION_SCAN</source>
        <extracomment>Scan</extracomment>
        <translation>Scannen</translation>
    </message>
    <message>
        <source>TXT_RID_OPTION_SCAN_PRESETS</source>
        <extracomment>Scan Presets</extracomment>
        <translation>Voorkeuren scannen</translation>
    </message>
    <message>
        <source>TXT_RID_OPTION_SLEEP_TIMER</source>
        <extracomment>Sleep Timer</extracomment>
        <translation>Slaaptimer</translation>
    </message>
    <message>
        <source>TXT_RID_OPTION_STORE</source>
        <extracomment>Store</extracomment>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>TXT_RID_OPTION_SWITCH_BANDS_HASH</source>
        <extracomment>Switch Bands [#]</extracomment>
        <translation>Band wisselen [#]</translation>
    </message>
    <message>
        <source>TXT_RID_OPTION_SWITCH_TO_HEADSET</source>
        <extracomment>Switch to Headset</extracomment>
        <translation>Naar hoofdtelefoon</translation>
    </message>
    <message>
        <source>TXT_RID_OPTION_SWITCH_TO_SPEAKER</source>
        <extracomment>Switch to Speaker</extracomment>
        <translation>Naar luidspreker</translation>
    </message>
    <message>
        <source>TXT_RID_OPTION_TUNE</source>
        <extracomment>Tune</extracomment>
        <translation>Afstemmen</translation>
    </message>
    <message>
        <source>TXT_RID_OPTION_UNMUTE_ASTERIK</source>
        <extracomment>Unmute [*]</extracomment>
        <translation>Geluid aan [*]</translation>
    </message>
    <message>
        <source>TXT_RID_SM_LABEL_PLAYBACK_VOLUME</source>
        <extracomment>Playback Volume</extracomment>
        <translation>Afspeelvolume</translation>
    </message>
    <message>
        <source>TXT_RID_SOFTKEY_BACK</source>
        <extracomment>Back</extracomment>
        <translation>Terug</translation>
    </message>
    <message>
        <source>TXT_RID_SOFTKEY_CANCEL</source>
        <extracomment>Cancel</extracomment>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>TXT_RID_SOFTKEY_NO</source>
        <extracomment>No</extracomment>
        <translation>Nee</translation>
    </message>
    <message>
        <source>TXT_RID_SOFTKEY_OK</source>
        <extracomment>OK</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>TXT_RID_SOFTKEY_OPTIONS</source>
        <extracomment>Options</extracomment>
        <translation>Opties</translation>
    </message>
    <message>
        <source>TXT_RID_SOFTKEY_SAVE</source>
        <extracomment>Save</extracomment>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>TXT_RID_SOFTKEY_SELECT</source>
        <extracomment>Select</extracomment>
        <translation>Kiezen</translation>
    </message>
    <message>
        <source>TXT_RID_SOFTKEY_YES</source>
        <extracomment>Yes</extracomment>
        <translation>Ja</translation>
    </message>
    <message>
        <source>TXT_RID_OPTION_RECORD</source>
        <extracomment>Record</extracomment>
        <translation>Opnemen</translation>
    </message>
    <message>
        <source>TXT_RID_OPTION_STOP_RECORDING</source>
        <extracomment>Stop Recording</extracomment>
        <translation>Opname stoppen</translation>
    </message>
    <message>
        <source>TXT_RID_HEADER_RECORDING_STOPPED</source>
        <extracomment>Recording Stopped</extracomment>
        <translation>Opname gestopt</translation>
    </message>
    <message>
        <source>TXT_RID_HEADER_RECORDING_NOT_STARTED</source>
        <extracomment>Recording Not Started</extracomment>
        <translation>Opname niet gestart</translation>
    </message>
    <message>
        <source>FMT_RID_INSTRUCTIONALTXT_RECORDING_STOPPED_STANDBY_1</source>
        <extracomment>The radio went to standby. The recording is kept in %1.</extracomment>
        <translation>De radio is in stand-by gegaan. De opname staat in %1.</translation>
    </message>
    <message>
        <source>FMT_RID_INSTRUCTIONALTXT_RECORDING_STOPPED_DISK_FULL_1</source>
        <extracomment>The disk is full. The recording so far is kept in %1.</extracomment>
        <translation>De schijf is vol. De opname tot nu toe staat in %1.</translation>
    </message>
    <message>
        <source>FMT_RID_INSTRUCTIONALTXT_RECORDING_STOPPED_FAILED_1_2</source>
        <extracomment>Writing the recording failed (%2). The recording so far is kept in %1.</extracomment>
        <translation>Het schrijven van de opname is mislukt (%2). De opname tot nu toe staat in %1.</translation>
    </message>
    <message>
        <source>TXT_RID_OPTION_AUTO_STORE</source>
        <extracomment>Auto-Store</extracomment>
        <translation>Automatisch opslaan</translation>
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
        <translation>de radio draait niet</translation>
    </message>
    <message>
        <source>TXT_RID_INSTRUCTIONALTXT_AUTO_STORE_RUNS_ALREADY</source>
        <extracomment>auto-store runs already</extracomment>
        <translation>automatisch opslaan loopt al</translation>
    </message>
    <message>
        <source>TXT_RID_INSTRUCTIONALTXT_THE_STATION_DATABASE_IS_NOT_LOADED</source>
        <extracomment>the station database is not loaded: nothing could be stored</extracomment>
        <translation>de zenderdatabase is niet geladen: er kon niets worden opgeslagen</translation>
    </message>
    <message>
        <source>TXT_RID_INSTRUCTIONALTXT_THE_RADIO_IS_NOT_PLAYING</source>
        <extracomment>the radio is not playing (no headset, or in standby)</extracomment>
        <translation>de radio speelt niet (geen hoofdtelefoon, of in stand-by)</translation>
    </message>
    <message>
        <source>TXT_RID_INSTRUCTIONALTXT_A_SEEK_OR_SCAN_RUNS</source>
        <extracomment>a seek or scan runs; stop it first</extracomment>
        <translation>er loopt een zoekactie of scan; stop die eerst</translation>
    </message>
    <message>
        <source>TXT_RID_INSTRUCTIONALTXT_THE_RADIO_IS_QUITTING</source>
        <extracomment>the radio is quitting</extracomment>
        <translation>de radio wordt afgesloten</translation>
    </message>
    <message>
        <source>FMT_RID_INSTRUCTIONALTXT_THE_SLEEP_TIMER_TAKES_0_TO_1_MINUTES_NOT_2</source>
        <extracomment>the sleep timer takes 0 to %1 minutes, not %2</extracomment>
        <translation>de slaaptimer neemt 0 tot %1 minuten, niet %2</translation>
    </message>
    <message>
        <source>TXT_RID_INSTRUCTIONALTXT_NO_SLEEP_TIMER_IS_SET</source>
        <extracomment>no sleep timer is set</extracomment>
        <translation>er is geen slaaptimer ingesteld</translation>
    </message>
    <message>
        <source>FMT_RID_INSTRUCTIONALTXT_ALREADY_RECORDING_TO_1</source>
        <extracomment>already recording to %1</extracomment>
        <translation>er wordt al opgenomen naar %1</translation>
    </message>
    <message>
        <source>TXT_RID_INSTRUCTIONALTXT_NOTHING_TO_RECORD_SOUND_IN_HARDWARE</source>
        <extracomment>nothing to record: this receiver plays its sound in hardware</extracomment>
        <translation>niets op te nemen: deze ontvanger speelt zijn geluid in de hardware af</translation>
    </message>
    <message>
        <source>TXT_RID_INSTRUCTIONALTXT_NOTHING_TO_RECORD_NOT_PLAYING</source>
        <extracomment>nothing to record: the radio is not playing</extracomment>
        <translation>niets op te nemen: de radio speelt niet</translation>
    </message>
    <message>
        <source>FMT_RID_INSTRUCTIONALTXT_CANNOT_MAKE_THE_FOLDER_1</source>
        <extracomment>cannot make the folder %1</extracomment>
        <translation>de map %1 kan niet worden gemaakt</translation>
    </message>
    <message>
        <source>TXT_RID_INSTRUCTIONALTXT_NOT_RECORDING</source>
        <extracomment>not recording</extracomment>
        <translation>er loopt geen opname</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RDS_NEWS</source>
        <extracomment>News</extracomment>
        <translation>Nieuws</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RDS_CURRENT_AFFAIRS</source>
        <extracomment>Current affairs</extracomment>
        <translation>Actualiteiten</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RDS_INFORMATION</source>
        <extracomment>Information</extracomment>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RDS_SPORT</source>
        <extracomment>Sport</extracomment>
        <translation>Sport</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RDS_EDUCATION</source>
        <extracomment>Education</extracomment>
        <translation>Educatie</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RDS_DRAMA</source>
        <extracomment>Drama</extracomment>
        <translation>Hoorspel</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RDS_CULTURE</source>
        <extracomment>Culture</extracomment>
        <translation>Cultuur</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RDS_SCIENCE</source>
        <extracomment>Science</extracomment>
        <translation>Wetenschap</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RDS_VARIED</source>
        <extracomment>Varied</extracomment>
        <translation>Amusement</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RDS_POP_MUSIC</source>
        <extracomment>Pop music</extracomment>
        <translation>Popmuziek</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RDS_ROCK_MUSIC</source>
        <extracomment>Rock music</extracomment>
        <translation>Rockmuziek</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RDS_EASY_LISTENING</source>
        <extracomment>Easy listening</extracomment>
        <translation>Lichte muziek</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RDS_LIGHT_CLASSICAL</source>
        <extracomment>Light classical</extracomment>
        <translation>Licht klassiek</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RDS_SERIOUS_CLASSICAL</source>
        <extracomment>Serious classical</extracomment>
        <translation>Klassiek</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RDS_OTHER_MUSIC</source>
        <extracomment>Other music</extracomment>
        <translation>Andere muziek</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RDS_WEATHER</source>
        <extracomment>Weather</extracomment>
        <translation>Weer</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RDS_FINANCE</source>
        <extracomment>Finance</extracomment>
        <translation>Economie</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RDS_CHILDRENS_PROGRAMMES</source>
        <extracomment>Children's programmes</extracomment>
        <translation>Kinderen</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RDS_SOCIAL_AFFAIRS</source>
        <extracomment>Social affairs</extracomment>
        <translation>Maatschappij</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RDS_RELIGION</source>
        <extracomment>Religion</extracomment>
        <translation>Religie</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RDS_PHONE_IN</source>
        <extracomment>Phone-in</extracomment>
        <translation>Inbelprogramma</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RDS_TRAVEL</source>
        <extracomment>Travel</extracomment>
        <translation>Reizen</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RDS_LEISURE</source>
        <extracomment>Leisure</extracomment>
        <translation>Vrije tijd</translation>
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
        <translation>Nationale muziek</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RDS_OLDIES_MUSIC</source>
        <extracomment>Oldies music</extracomment>
        <translation>Oldies</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RDS_FOLK_MUSIC</source>
        <extracomment>Folk music</extracomment>
        <translation>Volksmuziek</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RDS_DOCUMENTARY</source>
        <extracomment>Documentary</extracomment>
        <translation>Documentaire</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RDS_ALARM_TEST</source>
        <extracomment>Alarm test</extracomment>
        <translation>Alarmtest</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RDS_ALARM</source>
        <extracomment>Alarm</extracomment>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RBDS_NEWS</source>
        <extracomment>News</extracomment>
        <translation>Nieuws</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RBDS_INFORMATION</source>
        <extracomment>Information</extracomment>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RBDS_SPORTS</source>
        <extracomment>Sports</extracomment>
        <translation>Sport</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RBDS_TALK</source>
        <extracomment>Talk</extracomment>
        <translation>Praatprogramma</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RBDS_ROCK</source>
        <extracomment>Rock</extracomment>
        <translation>Rock</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RBDS_CLASSIC_ROCK</source>
        <extracomment>Classic rock</extracomment>
        <translation>Classic rock</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RBDS_ADULT_HITS</source>
        <extracomment>Adult hits</extracomment>
        <translation>Adult hits</translation>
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
        <translation>Soft</translation>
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
        <translation>Klassiek</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RBDS_RHYTHM_AND_BLUES</source>
        <extracomment>Rhythm and blues</extracomment>
        <translation>Rhythm-and-blues</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RBDS_SOFT_RHYTHM_AND_BLUES</source>
        <extracomment>Soft rhythm and blues</extracomment>
        <translation>Soft rhythm-and-blues</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RBDS_FOREIGN_LANGUAGE</source>
        <extracomment>Foreign language</extracomment>
        <translation>Vreemde taal</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RBDS_RELIGIOUS_MUSIC</source>
        <extracomment>Religious music</extracomment>
        <translation>Religieuze muziek</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RBDS_RELIGIOUS_TALK</source>
        <extracomment>Religious talk</extracomment>
        <translation>Religieus gesprek</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RBDS_PERSONALITY</source>
        <extracomment>Personality</extracomment>
        <translation>Persoonlijkheid</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RBDS_PUBLIC</source>
        <extracomment>Public</extracomment>
        <translation>Publieke omroep</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RBDS_COLLEGE</source>
        <extracomment>College</extracomment>
        <translation>Studentenradio</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RBDS_WEATHER</source>
        <extracomment>Weather</extracomment>
        <translation>Weer</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RBDS_EMERGENCY_TEST</source>
        <extracomment>Emergency test</extracomment>
        <translation>Noodtest</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RBDS_EMERGENCY</source>
        <extracomment>Emergency</extracomment>
        <translation>Noodgeval</translation>
    </message>
    <message>
        <source>FMT_RID_CMDLINE_UNEXPECTED_ARGUMENT_1</source>
        <extracomment>unexpected argument '%1' (see --help)</extracomment>
        <translation>onverwacht argument '%1' (zie --help)</translation>
    </message>
    <message>
        <source>FMT_RID_CMDLINE_1_NEEDS_A_VALUE</source>
        <extracomment>%1 needs a value (see --help)</extracomment>
        <translation>%1 heeft een waarde nodig (zie --help)</translation>
    </message>
    <message>
        <source>FMT_RID_CMDLINE_1_NEEDS_A_FILE_NAME</source>
        <extracomment>%1 needs a file name (see --help)</extracomment>
        <translation>%1 heeft een bestandsnaam nodig (zie --help)</translation>
    </message>
    <message>
        <source>TXT_RID_CMDLINE_ONE_PRESET_FILE_OPTION</source>
        <extracomment>give one of --export-presets and --import-presets, once (see --help)</extracomment>
        <translation>geef --export-presets of --import-presets, één keer (zie --help)</translation>
    </message>
    <message>
        <source>FMT_RID_CMDLINE_SLEEP_TAKES_0_TO_1_NOT_2</source>
        <extracomment>--sleep takes whole minutes from 0 to %1, not '%2'</extracomment>
        <translation>--sleep neemt hele minuten van 0 tot %1, niet '%2'</translation>
    </message>
    <message>
        <source>FMT_RID_CMDLINE_SCALE_TAKES_1_TO_1_NOT_2</source>
        <extracomment>--scale takes a whole number from 1 to %1, not '%2'</extracomment>
        <translation>--scale neemt een heel getal van 1 tot %1, niet '%2'</translation>
    </message>
    <message>
        <source>FMT_RID_CMDLINE_QT_OPTION_1_NEEDS_A_VALUE</source>
        <extracomment>%1 needs a value</extracomment>
        <translation>%1 heeft een waarde nodig</translation>
    </message>
    <message>
        <source>FMT_RID_CMDLINE_UNKNOWN_OPTION_1</source>
        <extracomment>unknown option '%1' (see --help)</extracomment>
        <translation>onbekende optie '%1' (zie --help)</translation>
    </message>
    <message>
        <source>TXT_RID_CMDLINE_PRESET_FILE_ALONE</source>
        <extracomment>a preset file option goes alone, without commands (see --help)</extracomment>
        <translation>een optie voor een voorkeurbestand staat alleen, zonder opdrachten (zie --help)</translation>
    </message>
    <message>
        <source>FMT_RID_CMDLINE_SLEEP_TAKES_WHOLE_MINUTES_1</source>
        <extracomment>the sleep timer takes whole minutes, not '%1'</extracomment>
        <translation>de slaaptimer neemt hele minuten, niet '%1'</translation>
    </message>
    <message>
        <source>FMT_RID_CMDLINE_RUNNING_RADIO_DID_NOT_TAKE_1_2</source>
        <extracomment>the running radio did not take %1: %2</extracomment>
        <translation>de draaiende radio nam %1 niet aan: %2</translation>
    </message>
    <message>
        <source>TXT_RID_CMDLINE_IT_TAKES_NO_COMMANDS</source>
        <extracomment>it takes no commands</extracomment>
        <translation>hij neemt geen opdrachten aan</translation>
    </message>
    <message>
        <source>TXT_RID_CMDLINE_THE_RADIO_COULD_NOT_START</source>
        <extracomment>the radio could not start</extracomment>
        <translation>de radio kon niet starten</translation>
    </message>
    <message>
        <source>FMT_RID_CMDLINE_UNKNOWN_COMMAND_1</source>
        <extracomment>unknown command '%1'</extracomment>
        <translation>onbekende opdracht '%1'</translation>
    </message>
    <message>
        <source>FMT_RID_CMDLINE_1_REFUSED</source>
        <extracomment>%1 refused</extracomment>
        <translation>%1 geweigerd</translation>
    </message>
    <message>
        <source>FMT_RID_CMDLINE_A_RADIO_IS_RUNNING_PROCESS_1</source>
        <extracomment>a radio is running (process %1); the presets are changed by one program at a time</extracomment>
        <translation>er draait een radio (proces %1); de voorkeurzenders worden door één programma tegelijk gewijzigd</translation>
    </message>
    <message>
        <source>FMT_RID_CMDLINE_CANNOT_LOCK_THE_STATION_STORE_1</source>
        <extracomment>cannot lock the station store (%1)</extracomment>
        <translation>de zenderopslag kan niet worden vergrendeld (%1)</translation>
    </message>
    <message>
        <source>TXT_RID_CMDLINE_THE_STATION_DATABASE_CANNOT_BE_OPENED</source>
        <extracomment>the station database cannot be opened</extracomment>
        <translation>de zenderdatabase kan niet worden geopend</translation>
    </message>
    <message>
        <source>FMT_RID_PRESETFILE_LINE_1_QUOTED_FIELD_NOT_CLOSED</source>
        <extracomment>line %1: quoted field not closed</extracomment>
        <translation>regel %1: veld tussen aanhalingstekens niet gesloten</translation>
    </message>
    <message>
        <source>FMT_RID_PRESETFILE_LINE_1_TEXT_AFTER_A_CLOSING_QUOTE</source>
        <extracomment>line %1: text after a closing quote</extracomment>
        <translation>regel %1: tekst na een sluitend aanhalingsteken</translation>
    </message>
    <message>
        <source>FMT_RID_PRESETFILE_LINE_1_A_QUOTE_INSIDE_AN_UNQUOTED_FIELD</source>
        <extracomment>line %1: a quote inside an unquoted field</extracomment>
        <translation>regel %1: aanhalingsteken in een veld zonder aanhalingstekens</translation>
    </message>
    <message>
        <source>FMT_RID_PRESETFILE_LINE_1_EMPTY_BAND_NAME</source>
        <extracomment>line %1: empty band name</extracomment>
        <translation>regel %1: lege bandnaam</translation>
    </message>
    <message>
        <source>FMT_RID_PRESETFILE_LINE_1_BAND_NAME_LONGER_THAN_2_CHARACTERS</source>
        <extracomment>line %1: band name longer than %2 characters</extracomment>
        <translation>regel %1: bandnaam langer dan %2 tekens</translation>
    </message>
    <message>
        <source>FMT_RID_PRESETFILE_LINE_1_NAME_LONGER_THAN_2_CHARACTERS</source>
        <extracomment>line %1: name longer than %2 characters</extracomment>
        <translation>regel %1: naam langer dan %2 tekens</translation>
    </message>
    <message>
        <source>FMT_RID_PRESETFILE_LINE_1_BAND_NAME_HOLDS_A_CONTROL_CHARACTER</source>
        <extracomment>line %1: band name holds a control character</extracomment>
        <translation>regel %1: bandnaam bevat een stuurteken</translation>
    </message>
    <message>
        <source>FMT_RID_PRESETFILE_LINE_1_NAME_HOLDS_A_CONTROL_CHARACTER</source>
        <extracomment>line %1: name holds a control character</extracomment>
        <translation>regel %1: naam bevat een stuurteken</translation>
    </message>
    <message>
        <source>FMT_RID_PRESETFILE_1_LINE_2_NOT_UTF8_TEXT</source>
        <extracomment>%1: line %2: not UTF-8 text</extracomment>
        <translation>%1: regel %2: geen UTF-8-tekst</translation>
    </message>
    <message>
        <source>FMT_RID_PRESETFILE_THE_FIRST_LINE_MUST_BE_1</source>
        <extracomment>line 1: the first line must be %1</extracomment>
        <translation>regel 1: de eerste regel moet %1 zijn</translation>
    </message>
    <message numerus="yes">
        <source>FMT_RID_PRESETFILE_LINE_1_2_FIELDS_EXPECTED_4</source>
        <extracomment>line %1: %2 fields, expected 4</extracomment>
        <translation>
            <numerusform>regel %1: %2 veld, 4 verwacht</numerusform>
            <numerusform>regel %1: %2 velden, 4 verwacht</numerusform>
        </translation>
    </message>
    <message>
        <source>FMT_RID_PRESETFILE_LINE_1_SLOT_2_IS_NOT_A_NUMBER</source>
        <extracomment>line %1: slot '%2' is not a number</extracomment>
        <translation>regel %1: voorkeur '%2' is geen getal</translation>
    </message>
    <message>
        <source>FMT_RID_PRESETFILE_LINE_1_SLOT_2_IS_OUTSIDE_1_9</source>
        <extracomment>line %1: slot %2 is outside 1-9</extracomment>
        <translation>regel %1: voorkeur %2 ligt niet tussen 1 en 9</translation>
    </message>
    <message>
        <source>FMT_RID_PRESETFILE_LINE_1_FREQUENCY_2_IS_NOT_A_NUMBER</source>
        <extracomment>line %1: frequency '%2' is not a number of kHz</extracomment>
        <translation>regel %1: frequentie '%2' is geen getal in kHz</translation>
    </message>
    <message>
        <source>FMT_RID_PRESETFILE_LINE_1_FREQUENCY_2_IS_OUTSIDE_THE_BAND_3_4</source>
        <extracomment>line %1: frequency %2 kHz is outside the band (%3-%4 kHz)</extracomment>
        <translation>regel %1: frequentie %2 kHz ligt buiten de band (%3-%4 kHz)</translation>
    </message>
    <message>
        <source>FMT_RID_PRESETFILE_LINE_1_BAND_2_HAS_SLOT_3_TWICE</source>
        <extracomment>line %1: band '%2' has slot %3 twice</extracomment>
        <translation>regel %1: band '%2' heeft voorkeur %3 twee keer</translation>
    </message>
    <message>
        <source>TXT_RID_PRESETFILE_NO_PRESETS_AFTER_THE_FIRST_LINE</source>
        <extracomment>no presets after the first line</extracomment>
        <translation>geen voorkeurzenders na de eerste regel</translation>
    </message>
    <message>
        <source>FMT_RID_A11Y_1_EMPTY</source>
        <extracomment>%1 empty</extracomment>
        <translation>%1 leeg</translation>
    </message>
    <message>
        <source>FMT_RID_A11Y_1_MHZ</source>
        <extracomment>%1 MHz</extracomment>
        <translation>%1 MHz</translation>
    </message>
    <message>
        <source>FMT_RID_A11Y_1_PRESET_2</source>
        <extracomment>%1, preset %2</extracomment>
        <translation>%1, voorkeur %2</translation>
    </message>
    <message>
        <source>FMT_RID_A11Y_BAND_1_TO_2</source>
        <extracomment>Band %1 to %2</extracomment>
        <translation>Band %1 tot %2</translation>
    </message>
    <message>
        <source>FMT_RID_A11Y_SIGNAL_1_OF_2</source>
        <extracomment>signal %1 of %2</extracomment>
        <translation>signaal %1 van %2</translation>
    </message>
    <message>
        <source>FMT_RID_A11Y_SLEEP_OFF_AT_1</source>
        <extracomment>Sleep timer, off at %1</extracomment>
        <translation>Slaaptimer, uit om %1</translation>
    </message>
    <message>
        <source>TXT_RID_A11Y_ACTION_HOLD</source>
        <extracomment>Hold</extracomment>
        <translation>Vasthouden</translation>
    </message>
    <message>
        <source>TXT_RID_A11Y_ACTION_HOLD_DESCRIPTION</source>
        <extracomment>Press and hold</extracomment>
        <translation>Ingedrukt houden</translation>
    </message>
    <message>
        <source>TXT_RID_A11Y_CENTRE</source>
        <extracomment>Centre</extracomment>
        <translation>Midden</translation>
    </message>
    <message>
        <source>TXT_RID_A11Y_DOWN</source>
        <extracomment>Down</extracomment>
        <translation>Omlaag</translation>
    </message>
    <message>
        <source>TXT_RID_A11Y_FREQUENCY</source>
        <extracomment>Frequency</extracomment>
        <translation>Frequentie</translation>
    </message>
    <message>
        <source>TXT_RID_A11Y_HOLD_TO_REPEAT</source>
        <extracomment>Hold to keep stepping</extracomment>
        <translation>Vasthouden om door te stappen</translation>
    </message>
    <message>
        <source>TXT_RID_A11Y_HOLD_TO_SEEK</source>
        <extracomment>Hold to seek the next station</extracomment>
        <translation>Vasthouden om de volgende zender te zoeken</translation>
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
        <translation>Gedempt</translation>
    </message>
    <message>
        <source>TXT_RID_A11Y_NEXT_PRESET</source>
        <extracomment>Next preset</extracomment>
        <translation>Volgende voorkeur</translation>
    </message>
    <message>
        <source>TXT_RID_A11Y_PREVIOUS_PRESET</source>
        <extracomment>Previous preset</extracomment>
        <translation>Vorige voorkeur</translation>
    </message>
    <message>
        <source>TXT_RID_A11Y_RECORDING</source>
        <extracomment>Recording</extracomment>
        <translation>Opname loopt</translation>
    </message>
    <message>
        <source>TXT_RID_A11Y_RECORDING_STOPPED</source>
        <extracomment>Recording stopped</extracomment>
        <translation>Opname gestopt</translation>
    </message>
    <message>
        <source>TXT_RID_A11Y_RIGHT</source>
        <extracomment>Right</extracomment>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>TXT_RID_A11Y_SLEEP_TIMER_OFF</source>
        <extracomment>Sleep timer off</extracomment>
        <translation>Slaaptimer uit</translation>
    </message>
    <message>
        <source>TXT_RID_A11Y_SOUND_ON</source>
        <extracomment>Sound on</extracomment>
        <translation>Geluid aan</translation>
    </message>
    <message>
        <source>TXT_RID_A11Y_STEREO</source>
        <extracomment>Stereo</extracomment>
        <translation>Stereo</translation>
    </message>
    <message>
        <source>TXT_RID_A11Y_STOP_SCAN</source>
        <extracomment>Stop scan</extracomment>
        <translation>Scannen stoppen</translation>
    </message>
    <message>
        <source>TXT_RID_A11Y_TUNE_DOWN</source>
        <extracomment>Tune down</extracomment>
        <translation>Omlaag afstemmen</translation>
    </message>
    <message>
        <source>TXT_RID_A11Y_TUNE_UP</source>
        <extracomment>Tune up</extracomment>
        <translation>Omhoog afstemmen</translation>
    </message>
    <message>
        <source>TXT_RID_A11Y_UP</source>
        <extracomment>Up</extracomment>
        <translation>Omhoog</translation>
    </message>
    <message>
        <source>TXT_RID_INSTRUCTIONALTXT_NO_STATION_FOUND</source>
        <extracomment>No station found.</extracomment>
        <translation>Geen zender gevonden.</translation>
    </message>
    <message>
        <source>TXT_RID_OPTION_ALTERNATIVE_FREQUENCIES</source>
        <extracomment>Alternative Frequencies</extracomment>
        <translation>Alternatieve frequenties</translation>
    </message>
    <message>
        <source>FMT_RID_CMDLINE_ALREADY_RUNNING_AS_PROCESS_1_ON_2_THIS_COPY_ENDS</source>
        <extracomment>already running as process %1 on %2; this copy ends</extracomment>
        <translation>draait al als proces %1 op %2; deze kopie stopt</translation>
    </message>
    <message>
        <source>FMT_RID_CMDLINE_ALREADY_RUNNING_AS_PROCESS_1_ON_2_NO_BUS</source>
        <extracomment>already running as process %1 on %2; without a session bus the commands cannot reach it</extracomment>
        <translation>draait al als proces %1 op %2; zonder sessiebus kunnen de opdrachten het niet bereiken</translation>
    </message>
    <message>
        <source>TXT_RID_CMDLINE_NO_DISPLAY_TO_SHOW_THE_RADIO_ON</source>
        <extracomment>no display to show the radio on (neither DISPLAY nor WAYLAND_DISPLAY is set)</extracomment>
        <translation>geen scherm om de radio op te tonen (DISPLAY noch WAYLAND_DISPLAY is ingesteld)</translation>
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
        <translation>Gebruik: fmradio [OPTIE]... [OPDRACHT]...
Een FM-radio met voorkeurzenders in banden.

  --tuner=BACKEND         de ontvanger: auto, simulated, v4l2[:DEVICE],
                          rtlsdr[:INDEX], rtltcp:HOST:PORT of
                          iq:FILE,rate=R,centre=F; --tuner=list toont ze
  --scale=N               het telefoonscherm N keer zo groot tekenen (1 tot
                          4; standaard: een derde van het scherm)
  --export-presets=FILE   de voorkeurzenders van elke band naar FILE (CSV)
                          schrijven en stoppen
  --import-presets=FILE   de banden uit FILE (CSV) als nieuwe banden
                          toevoegen en stoppen (een draaiende radio doet
                          beide zelf)
  -h, --help              deze hulptekst tonen en stoppen
  --version               de versie en licentie tonen en stoppen
  -platform NAME          Qt's eigen opties (-platform, -display, -style,
                          ...) gaan naar Qt

Opdrachten, gegeven aan de draaiende radio, zonder dat een scherm nodig is
(draait er geen radio, dan start de radio en voert ze daarna uit):
  --record                beginnen met opnemen van wat ontvangen wordt
  --stop-recording        de opname beëindigen
  --sleep=MINUTES         na MINUTES (0 tot 1440) afsluiten en opslaan zoals
                          bij afsluiten, met het geluid wegvloeiend in de
                          laatste 30 s; --sleep=0 annuleert de slaaptimer
  --auto-store            de sterkste zenders in een nieuwe band opslaan

Afsluitwaarde: 0 als de radio stopte, of een draaiende radio naar voren werd
gehaald of de opdrachten aannam; 1 als de draaiende radio een opdracht
weigerde, een voorkeurbestand niet geschreven of gelezen kon worden (één
regel op standaardfout zegt waarom), of er geen scherm is om de radio op te
tonen; 2 bij een ongeldige optie of een genoemde tuner die niet bruikbaar is.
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
        <translation>onbekende tuner ‘%1’ (gebruik %2)</translation>
    </message>
    <message>
        <source>TXT_RID_TUNER_NO_V4L2_RECEIVER</source>
        <extracomment>no V4L2 FM receiver found</extracomment>
        <translation>geen V4L2-FM-ontvanger gevonden</translation>
    </message>
    <message>
        <source>TXT_RID_TUNER_SIMULATED</source>
        <extracomment>the simulated tuner</extracomment>
        <translation>de gesimuleerde tuner</translation>
    </message>
    <message>
        <source>TXT_RID_TUNER_NONE_FOUND</source>
        <extracomment>no FM receiver or RTL-SDR dongle found</extracomment>
        <translation>geen FM-ontvanger of RTL-SDR-dongle gevonden</translation>
    </message>
    <message>
        <source>FMT_RID_TUNER_CANNOT_FIND_1_2</source>
        <extracomment>cannot find %1: %2</extracomment>
        <translation>kan %1 niet vinden: %2</translation>
    </message>
    <message>
        <source>FMT_RID_TUNER_CANNOT_CONNECT_TO_1_2_3</source>
        <extracomment>cannot connect to %1:%2: %3</extracomment>
        <translation>kan geen verbinding maken met %1:%2: %3</translation>
    </message>
    <message>
        <source>FMT_RID_TUNER_1_2_SENT_NOTHING_FOR_3_MS</source>
        <extracomment>%1:%2 sent nothing for %3 ms</extracomment>
        <translation>%1:%2 heeft %3 ms niets gestuurd</translation>
    </message>
    <message>
        <source>FMT_RID_TUNER_1_2_CLOSED_THE_CONNECTION</source>
        <extracomment>%1:%2 closed the connection</extracomment>
        <translation>%1:%2 heeft de verbinding verbroken</translation>
    </message>
    <message>
        <source>FMT_RID_TUNER_1_2_TAKES_NO_COMMANDS</source>
        <extracomment>%1:%2 takes no commands</extracomment>
        <translation>%1:%2 neemt geen opdrachten aan</translation>
    </message>
    <message>
        <source>FMT_RID_TUNER_CANNOT_SEND_TO_1_2_3</source>
        <extracomment>cannot send to %1:%2: %3</extracomment>
        <translation>kan niet naar %1:%2 sturen: %3</translation>
    </message>
    <message>
        <source>FMT_RID_TUNER_1_2_IS_NOT_AN_RTL_TCP_SERVER</source>
        <extracomment>%1:%2 is not an rtl_tcp server</extracomment>
        <translation>%1:%2 is geen rtl_tcp-server</translation>
    </message>
    <message>
        <source>FMT_RID_TUNER_SIGNAL_PROCESSING_MISSING_1</source>
        <extracomment>the software receiver's signal processing is missing: %1</extracomment>
        <translation>de signaalverwerking van de softwareontvanger ontbreekt: %1</translation>
    </message>
    <message>
        <source>FMT_RID_TUNER_BAD_OPTION_1</source>
        <extracomment>bad option "%1"</extracomment>
        <translation>ongeldige optie ‘%1’</translation>
    </message>
    <message>
        <source>TXT_RID_TUNER_NO_FILE_NAMED</source>
        <extracomment>no file named</extracomment>
        <translation>geen bestand opgegeven</translation>
    </message>
    <message>
        <source>TXT_RID_TUNER_NO_SAMPLE_RATE</source>
        <extracomment>no sample rate (rate=...)</extracomment>
        <translation>geen samplefrequentie (rate=...)</translation>
    </message>
    <message>
        <source>TXT_RID_TUNER_NO_CENTRE</source>
        <extracomment>no centre frequency (centre=...)</extracomment>
        <translation>geen middenfrequentie (centre=...)</translation>
    </message>
    <message>
        <source>FMT_RID_TUNER_1_IS_NOT_HOST_PORT</source>
        <extracomment>"%1" is not HOST:PORT</extracomment>
        <translation>‘%1’ is geen HOST:PORT</translation>
    </message>
    <message>
        <source>FMT_RID_TUNER_1_IS_NOT_A_DONGLE_NUMBER</source>
        <extracomment>"%1" is not a dongle number</extracomment>
        <translation>‘%1’ is geen donglenummer</translation>
    </message>
    <message>
        <source>FMT_RID_TUNER_1_IS_NOT_A_SOFTWARE_RECEIVER</source>
        <extracomment>"%1" is not a software receiver</extracomment>
        <translation>‘%1’ is geen softwareontvanger</translation>
    </message>
    <message>
        <source>FMT_RID_TUNER_1_IS_NOT_A_WAV_FILE</source>
        <extracomment>%1 is not a WAV file</extracomment>
        <translation>%1 is geen WAV-bestand</translation>
    </message>
    <message>
        <source>FMT_RID_TUNER_1_HAS_NO_2_CHUNK</source>
        <extracomment>%1 has no %2 chunk</extracomment>
        <translation>%1 heeft geen %2-blok</translation>
    </message>
    <message>
        <source>FMT_RID_TUNER_1_HAS_A_BROKEN_FMT_CHUNK</source>
        <extracomment>%1 has a broken fmt chunk</extracomment>
        <translation>%1 heeft een beschadigd fmt-blok</translation>
    </message>
    <message>
        <source>FMT_RID_TUNER_1_HAS_A_SHORT_FMT_CHUNK</source>
        <extracomment>%1 has a short fmt chunk</extracomment>
        <translation>%1 heeft een te kort fmt-blok</translation>
    </message>
    <message>
        <source>FMT_RID_TUNER_1_HAS_2_CHANNELS</source>
        <extracomment>%1 has %2 channels, I/Q needs 2</extracomment>
        <translation>%1 heeft %2 kanalen, I/Q vraagt er 2</translation>
    </message>
    <message>
        <source>FMT_RID_TUNER_1_2_BIT_FORMAT_3_NOT_SUPPORTED</source>
        <extracomment>%1: %2-bit samples of format %3 are not supported</extracomment>
        <translation>%1: samples van %2 bit in formaat %3 worden niet ondersteund</translation>
    </message>
    <message>
        <source>FMT_RID_TUNER_1_IS_RECORDED_AT_2_HZ</source>
        <extracomment>%1 is recorded at %2 Hz, not at the rate given</extracomment>
        <translation>%1 is opgenomen op %2 Hz, niet op de opgegeven frequentie</translation>
    </message>
    <message>
        <source>FMT_RID_TUNER_1_HAS_DATA_BEFORE_FMT</source>
        <extracomment>%1 has its data before its fmt chunk</extracomment>
        <translation>%1 heeft de gegevens vóór het fmt-blok</translation>
    </message>
    <message>
        <source>FMT_RID_TUNER_1_IS_CUT_SHORT</source>
        <extracomment>%1 is cut short: its data does not fill its last sample</extracomment>
        <translation>%1 is afgekapt: de gegevens vullen de laatste sample niet</translation>
    </message>
    <message>
        <source>FMT_RID_TUNER_1_HAS_A_BROKEN_CHUNK</source>
        <extracomment>%1 has a broken chunk</extracomment>
        <translation>%1 heeft een beschadigd blok</translation>
    </message>
    <message>
        <source>FMT_RID_TUNER_1_SIZE_2_NOT_WHOLE_3_BYTE_SAMPLES</source>
        <extracomment>%1: its size (%2 bytes) is not a whole number of %3-byte samples</extracomment>
        <translation>%1: de grootte (%2 bytes) is geen geheel aantal samples van %3 bytes</translation>
    </message>
    <message>
        <source>FMT_RID_TUNER_1_HOLDS_NO_SAMPLES</source>
        <extracomment>%1 holds no samples</extracomment>
        <translation>%1 bevat geen samples</translation>
    </message>
    <message>
        <source>FMT_RID_TUNER_RATE_1_OUTSIDE_2_TO_3</source>
        <extracomment>a sample rate of %1 Hz is outside %2 to %3 Hz</extracomment>
        <translation>een samplefrequentie van %1 Hz ligt buiten %2 tot %3 Hz</translation>
    </message>
    <message>
        <source>FMT_RID_TUNER_CENTRE_1_OUTSIDE_2_TO_3</source>
        <extracomment>a centre of %1 Hz is outside %2 to %3 Hz</extracomment>
        <translation>een middenfrequentie van %1 Hz ligt buiten %2 tot %3 Hz</translation>
    </message>
    <message>
        <source>TXT_RID_TUNER_LIBRTLSDR_CANNOT_BE_LOADED</source>
        <extracomment>librtlsdr cannot be loaded</extracomment>
        <translation>librtlsdr kan niet worden geladen</translation>
    </message>
    <message>
        <source>FMT_RID_TUNER_NO_DONGLE_1_2_FOUND</source>
        <extracomment>there is no RTL-SDR dongle %1 (%2 found)</extracomment>
        <translation>er is geen RTL-SDR-dongle %1 (%2 gevonden)</translation>
    </message>
    <message>
        <source>TXT_RID_TUNER_NO_DONGLE_FOUND</source>
        <extracomment>no RTL-SDR dongle found</extracomment>
        <translation>geen RTL-SDR-dongle gevonden</translation>
    </message>
    <message>
        <source>FMT_RID_TUNER_CANNOT_OPEN_DONGLE_1</source>
        <extracomment>cannot open RTL-SDR dongle %1 (in use, or no access to it)</extracomment>
        <translation>kan RTL-SDR-dongle %1 niet openen (in gebruik of geen toegang)</translation>
    </message>
    <message>
        <source>FMT_RID_TUNER_DONGLE_1_REFUSES_RATE_2</source>
        <extracomment>RTL-SDR dongle %1 refuses a sample rate of %2 Hz</extracomment>
        <translation>RTL-SDR-dongle %1 weigert een samplefrequentie van %2 Hz</translation>
    </message>
    <message>
        <source>FMT_RID_TUNER_DONGLE_1_REFUSES_CORRECTION_2</source>
        <extracomment>RTL-SDR dongle %1 refuses a correction of %2 ppm</extracomment>
        <translation>RTL-SDR-dongle %1 weigert een correctie van %2 ppm</translation>
    </message>
    <message>
        <source>FMT_RID_TUNER_DONGLE_1_REFUSES_GAIN</source>
        <extracomment>RTL-SDR dongle %1 refuses the gain setting</extracomment>
        <translation>RTL-SDR-dongle %1 weigert de versterkingsinstelling</translation>
    </message>
    <message>
        <source>FMT_RID_TUNER_DONGLE_1_REFUSES_FREQUENCY_2</source>
        <extracomment>RTL-SDR dongle %1 refuses the frequency %2 Hz</extracomment>
        <translation>RTL-SDR-dongle %1 weigert de frequentie %2 Hz</translation>
    </message>
    <message>
        <source>FMT_RID_TUNER_DONGLE_1_CANNOT_STREAM</source>
        <extracomment>RTL-SDR dongle %1 cannot start streaming</extracomment>
        <translation>RTL-SDR-dongle %1 kan de stroom niet starten</translation>
    </message>
    <message>
        <source>TXT_RID_TUNER_NOT_A_V4L2_DEVICE</source>
        <extracomment>is not a V4L2 device</extracomment>
        <translation>is geen V4L2-apparaat</translation>
    </message>
    <message>
        <source>TXT_RID_TUNER_NOT_A_RADIO_DEVICE</source>
        <extracomment>is not a radio device</extracomment>
        <translation>is geen radioapparaat</translation>
    </message>
    <message>
        <source>TXT_RID_TUNER_HAS_NO_TUNER</source>
        <extracomment>has no tuner</extracomment>
        <translation>heeft geen tuner</translation>
    </message>
    <message>
        <source>TXT_RID_TUNER_HAS_NO_FM_RANGE</source>
        <extracomment>has no FM range</extracomment>
        <translation>heeft geen FM-bereik</translation>
    </message>
</context>
</TS>
