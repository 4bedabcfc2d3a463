<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>fmradio</name>
    <message>
        <source>FMT_RID_HEADER_1_STATION_PRESETS</source>
        <extracomment>%1 Station Presets</extracomment>
        <translation>Presintonías de %1</translation>
    </message>
    <message>
        <source>FMT_RID_INSTRUCTIONALTXT_1_2_THE_RADIO_PLAYS_AGAIN_WHEN_IT_IS_BACK</source>
        <extracomment>%1: %2 The radio plays again when it is back.</extracomment>
        <translation>%1: %2 La radio volverá a sonar cuando vuelva.</translation>
    </message>
    <message>
        <source>FMT_RID_INSTRUCTIONALTXT_1_2_THE_RADIO_PLAYS_THE_SIMULATED_TUNER</source>
        <extracomment>%1: %2 The radio plays the simulated tuner.</extracomment>
        <translation>%1: %2 La radio usa el sintonizador simulado.</translation>
    </message>
    <message>
        <source>FMT_RID_INSTRUCTIONALTXT_1_STORED_AS_PRESET_2</source>
        <extracomment>%1 stored as preset %2</extracomment>
        <translation>%1 guardada en la presintonía %2</translation>
    </message>
    <message>
        <source>FMT_RID_INSTRUCTIONALTXT_THE_STATIONS_IN_1_CANNOT_BE_READ</source>
        <extracomment>The stations in %1 cannot be read. The radio starts with empty bands and leaves the file as it is.</extracomment>
        <translation>No se pueden leer las emisoras de %1. La radio empieza con las bandas vacías y deja el archivo como está.</translation>
    </message>
    <message>
        <source>FMT_RID_INSTRUCTIONALTXT_VOLUME_1</source>
        <extracomment>Volume %1</extracomment>
        <translation>Volumen %1</translation>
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
        <translation>Presintonía %1</translation>
    </message>
    <message numerus="yes">
        <source>FMT_RID_OPTION_1_MINUTES</source>
        <extracomment>%1 minutes</extracomment>
        <translation>
            <numerusform>%1 minuto</numerusform>
            <numerusform>%1 minutos</numerusform>
        </translation>
    </message>
    <message>
        <source>FMT_RID_SLEEP_TIME_LEFT_1</source>
        <extracomment>Off in %1</extracomment>
        <translation>Apagado en %1</translation>
    </message>
    <message>
        <source>TXT_RID_HEADER_BAND_NAME</source>
        <extracomment>Band Name</extracomment>
        <translation>Nombre de banda</translation>
    </message>
    <message>
        <source>TXT_RID_HEADER_DUPLICATE_NAME</source>
        <extracomment>Duplicate Name</extracomment>
        <translation>Nombre repetido</translation>
    </message>
    <message>
        <source>TXT_RID_HEADER_PRESET_NAME</source>
        <extracomment>Preset Name</extracomment>
        <translation>Nombre de emisora</translation>
    </message>
    <message>
        <source>TXT_RID_HEADER_PRESET_STORED</source>
        <extracomment>Preset Stored</extracomment>
        <translation>Emisora guardada</translation>
    </message>
    <message>
        <source>TXT_RID_HEADER_RADIO</source>
        <extracomment>FM Radio</extracomment>
        <translation>Radio FM</translation>
    </message>
    <message>
        <source>TXT_RID_HEADER_RADIO_UNAVAILABLE</source>
        <extracomment>Radio Unavailable</extracomment>
        <translation>Radio no disponible</translation>
    </message>
    <message>
        <source>TXT_RID_HEADER_RECEIVER_GONE</source>
        <extracomment>Receiver Gone</extracomment>
        <translation>Receptor retirado</translation>
    </message>
    <message>
        <source>TXT_RID_HEADER_RECEIVER_NOT_USED</source>
        <extracomment>Receiver Not Used</extracomment>
        <translation>Receptor no usado</translation>
    </message>
    <message>
        <source>TXT_RID_HEADER_STATIONS_NOT_LOADED</source>
        <extracomment>Stations Not Loaded</extracomment>
        <translation>Emisoras no cargadas</translation>
    </message>
    <message>
        <source>TXT_RID_HEADER_STATION_PRESET_LIST</source>
        <extracomment>Station Preset List</extracomment>
        <translation>Lista de presintonías</translation>
    </message>
    <message>
        <source>TXT_RID_INSTRUCTIONALTXT_ENTER_BAND_NAME</source>
        <extracomment>Enter Band Name:</extracomment>
        <translation>Nombre de la banda:</translation>
    </message>
    <message>
        <source>TXT_RID_INSTRUCTIONALTXT_ENTER_PRESET_NAME</source>
        <extracomment>Enter Preset Name:</extracomment>
        <translation>Nombre de la emisora:</translation>
    </message>
    <message>
        <source>TXT_RID_INSTRUCTIONALTXT_NO_PERMISSION_FOR_THE_RECEIVER</source>
        <extracomment>There is no permission to use the receiver.</extracomment>
        <translation>No hay permiso para usar el receptor.</translation>
    </message>
    <message>
        <source>TXT_RID_INSTRUCTIONALTXT_PLEASE_PLUG_IN_RADIO_HEADSET_TO_ACCESS_THE_RADIO</source>
        <extracomment>Please plug in radio headset to access the radio.</extracomment>
        <translation>Conecte los auriculares para escuchar la radio.</translation>
    </message>
    <message>
        <source>TXT_RID_INSTRUCTIONALTXT_SELECT_BAND_TO_SEE_STORED_PRESETS</source>
        <extracomment>Select band to see stored presets.</extracomment>
        <translation>Elija una banda para ver sus presintonías.</translation>
    </message>
    <message>
        <source>TXT_RID_INSTRUCTIONALTXT_SELECT_WHEN_THE_RADIO_TURNS_OFF</source>
        <extracomment>Select when the radio turns off.</extracomment>
        <translation>Elija cuándo se apaga la radio.</translation>
    </message>
    <message>
        <source>TXT_RID_INSTRUCTIONALTXT_THE_BAND_WAS_NOT_ABLE_TO_BE_RENAMED_PLEASE_TRY_AGAIN</source>
        <extracomment>The band was not able to be renamed. Please try again.</extracomment>
        <translation>No se pudo cambiar el nombre de la banda. Vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>TXT_RID_INSTRUCTIONALTXT_THE_LIST_OF_PRESETS_WAS_NOT_ABLE_TO_BE_CLEARED_PLEASE_TRY_AGAIN</source>
        <extracomment>The list of presets was not able to be cleared. Please try again.</extracomment>
        <translation>No se pudo borrar la lista de presintonías. Vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>TXT_RID_INSTRUCTIONALTXT_THE_NAME_YOU_HAVE_SELECTED_IS_ALREADY_IN_USE_PLEASE_ENTER_A_NEW_BAND_NAME</source>
        <extracomment>The name you have selected is already in use. Please enter a new band name.</extracomment>
        <translation>Ese nombre ya está en uso. Escriba otro nombre de banda.</translation>
    </message>
    <message>
        <source>TXT_RID_INSTRUCTIONALTXT_THE_PRESET_WAS_NOT_ABLE_TO_BE_CLEARED_PLEASE_TRY_AGAIN</source>
        <extracomment>The preset was not able to be cleared. Please try again.</extracomment>
        <translation>No se pudo borrar la presintonía. Vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>TXT_RID_INSTRUCTIONALTXT_THE_PRESET_WAS_NOT_ABLE_TO_BE_RENAMED_PLEASE_TRY_AGAIN</source>
        <extracomment>The preset was not able to be renamed. Please try again.</extracomment>
        <translation>No se pudo cambiar el nombre de la presintonía. Vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>TXT_RID_INSTRUCTIONALTXT_THE_PRESET_WAS_NOT_ABLE_TO_BE_STORED_PLEASE_TRY_AGAIN</source>
        <extracomment>The preset was not able to be stored. Please try again.</extracomment>
        <translation>No se pudo guardar la presintonía. Vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>TXT_RID_INSTRUCTIONALTXT_THE_RECEIVER_IS_BUSY</source>
        <extracomment>The receiver is busy: another program is using it.</extracomment>
        <translation>El receptor está ocupado: otro programa lo está usando.</translation>
    </message>
    <message>
        <source>TXT_RID_INSTRUCTIONALTXT_THE_RECEIVER_IS_NOT_THERE</source>
        <extracomment>The receiver is not there or has gone.</extracomment>
        <translation>El receptor no está o se ha retirado.</translation>
    </message>
    <message>
        <source>TXT_RID_INSTRUCTIONALTXT_THE_TUNER_CANNOT_BE_OPENED</source>
        <extracomment>The tuner cannot be opened.</extracomment>
        <translation>No se puede abrir el sintonizador.</translation>
    </message>
    <message>
        <source>TXT_RID_INSTRUCTIONALTXT_WHILE_ANOTHER_AUDIO_APPLICATION_IS_RUNNING_RADIO_CANNOT_BE_ACCESSED</source>
        <extracomment>While another audio application is running, radio cannot be accessed.</extracomment>
        <translation>Mientras otra aplicación de audio esté en uso, no se puede usar la radio.</translation>
    </message>
    <message>
        <source>TXT_RID_INSTRUCTIONALTXT_WHILE_ON_THE_RADIO_PLAYER_SCREEN_PRESS_AND_HOLD_DESIRED_NUMBER_ON_KEYPAD_TO_STORE_A_STATION_PRESET</source>
        <extracomment>While on the radio player screen, press and hold the desired number (1-9) on the keypad to quickly store a station preset.</extracomment>
        <translation>En la pantalla de la radio, mantenga pulsada la tecla deseada (1–9) para guardar rápidamente una emisora.</translation>
    </message>
    <message>
        <source>TXT_RID_INSTRUCTIONALTXT_WOULD_YOU_LIKE_TO_CLEAR_ALL_PRESET_STATIONS</source>
        <extracomment>Would you like to clear all preset stations?</extracomment>
        <translation>¿Desea borrar todas las presintonías?</translation>
    </message>
    <message>
        <source>TXT_RID_MEDIA_CONTROL_B_SCANNING</source>
        <extracomment>Scanning</extracomment>
        <translation>Explorando</translation>
    </message>
    <message>
        <source>TXT_RID_MEDIA_CONTROL_B_SEEKING</source>
        <extracomment>Seeking</extracomment>
        <translation>Buscando</translation>
    </message>
    <message>
        <source>TXT_RID_OPTION_CANCEL</source>
        <extracomment>Cancel</extracomment>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>TXT_RID_OPTION_CLEAR</source>
        <extracomment>Clear</extracomment>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>TXT_RID_OPTION_CLEAR_ALL</source>
        <extracomment>Clear All</extracomment>
        <translation>Borrar todo</translation>
    </message>
    <message>
        <source>TXT_RID_OPTION_HIDE</source>
        <extracomment>Hide</extracomment>
        <translation>Ocultar</translation>
    </message>
    <message>
        <source>TXT_RID_OPTION_MUTE_ASTERIK</source>
        <extracomment>Mute [*]</extracomment>
        <translation>Silenciar [*]</translation>
    </message>
    <message>
        <source>TXT_RID_OPTION_OFF</source>
        <extracomment>Off</extracomment>
        <translation>Apagado</translation>
    </message>
    <message>
        <source>TXT_RID_OPTION_PRESETS_LIST</source>
        <extracomment>Presets List</extracomment>
        <translation>Presintonías</translation>
    </message>
    <message>
        <source>TXT_RID_OPTION_RENAME_BAND</source>
        <extracomment>Rename Band</extracomment>
        <translation>Renombrar banda</translation>
    </message>
    <message>
        <source>TXT_RID_OPTION_RENAME_PRESET</source>
        <extracomment>Rename Preset</extracomment>
        <translation>Renombrar emisora</translation>
    </message>
    <message>
        <source>TXT_RID_OPTION_SCAN</source>
        <extracomment>Scan</extracomment>
        <translation>Explorar</translation>
    </message>
    <message>
        <source>TXT_RID_OPTION_SCAN_PRESETS</source>
        <extracomment>Scan Presets</extracomment>
        <translation>Explorar presintonías</translation>
    </message>
    <message>
        <source>TXT_RID_OPTION_SLEEP_TIMER</source>
        <extracomment>Sleep Timer</extracomment>
        <translation>Temporizador</translation>
    </message>
    <message>
        <source>TXT_RID_OPTION_STORE</source>
        <extracomment>Store</extracomment>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>TXT_RID_OPTION_SWITCH_BANDS_HASH</source>
        <extracomment>Switch Bands [#]</extracomment>
        <translation>Cambiar banda [#]</translation>
    </message>
    <message>
        <source>TXT_RID_OPTION_SWITCH_TO_HEADSET</source>
        <extracomment>Switch to Headset</extracomment>
        <translation>Usar auriculares</translation>
    </message>
    <message>
        <source>TXT_RID_OPTION_SWITCH_TO_SPEAKER</source>
        <extracomment>Switch to Speaker</extracomment>
        <translation>Usar altavoz</translation>
    </message>
    <message>
        <source>TXT_RID_OPTION_TUNE</source>
        <extracomment>Tune</extracomment>
        <translation>Sintonizar</translation>
    </message>
    <message>
        <source>TXT_RID_OPTION_UNMUTE_ASTERIK</source>
        <extracomment>Unmute [*]</extracomment>
        <translation>Activar sonido [*]</translation>
    </message>
    <message>
        <source>TXT_RID_SM_LABEL_PLAYBACK_VOLUME</source>
        <extracomment>Playback Volume</extracomment>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>TXT_RID_SOFTKEY_BACK</source>
        <extracomment>Back</extracomment>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>TXT_RID_SOFTKEY_CANCEL</source>
        <extracomment>Cancel</extracomment>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>TXT_RID_SOFTKEY_NO</source>
        <extracomment>No</extracomment>
        <translation>No</translation>
    </message>
    <message>
        <source>TXT_RID_SOFTKEY_OK</source>
        <extracomment>OK</extracomment>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>TXT_RID_SOFTKEY_OPTIONS</source>
        <extracomment>Options</extracomment>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>TXT_RID_SOFTKEY_SAVE</source>
        <extracomment>Save</extracomment>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>TXT_RID_SOFTKEY_SELECT</source>
        <extracomment>Select</extracomment>
        <translation>Elegir</translation>
    </message>
    <message>
        <source>TXT_RID_SOFTKEY_YES</source>
        <extracomment>Yes</extracomment>
        <translation>Sí</translation>
    </message>
    <message>
        <source>TXT_RID_OPTION_RECORD</source>
        <extracomment>Record</extracomment>
        <translation>Grabar</translation>
    </message>
    <message>
        <source>TXT_RID_OPTION_STOP_RECORDING</source>
        <extracomment>Stop Recording</extracomment>
        <translation>Detener grabación</translation>
    </message>
    <message>
        <source>TXT_RID_HEADER_RECORDING_STOPPED</source>
        <extracomment>Recording Stopped</extracomment>
        <translation>Grabación detenida</translation>
    </message>
    <message>
        <source>TXT_RID_HEADER_RECORDING_NOT_STARTED</source>
        <extracomment>Recording Not Started</extracomment>
        <translation>Grabación no iniciada</translation>
    </message>
    <message>
        <source>FMT_RID_INSTRUCTIONALTXT_RECORDING_STOPPED_STANDBY_1</source>
        <extracomment>The radio went to standby. The recording is kept in %1.</extracomment>
        <translation>La radio pasó a reposo. La grabación se guarda en %1.</translation>
    </message>
    <message>
        <source>FMT_RID_INSTRUCTIONALTXT_RECORDING_STOPPED_DISK_FULL_1</source>
        <extracomment>The disk is full. The recording so far is kept in %1.</extracomment>
        <translation>El disco está lleno. Lo grabado hasta ahora se guarda en %1.</translation>
    </message>
    <message>
        <source>FMT_RID_INSTRUCTIONALTXT_RECORDING_STOPPED_FAILED_1_2</source>
        <extracomment>Writing the recording failed (%2). The recording so far is kept in %1.</extracomment>
        <translation>Falló la escritura de la grabación (%2). Lo grabado hasta ahora se guarda en %1.</translation>
    </message>
    <message>
        <source>TXT_RID_OPTION_AUTO_STORE</source>
        <extracomment>Auto-Store</extracomment>
        <translation>Memoria automática</translation>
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
        <translation>la radio no está en marcha</translation>
    </message>
    <message>
        <source>TXT_RID_INSTRUCTIONALTXT_AUTO_STORE_RUNS_ALREADY</source>
        <extracomment>auto-store runs already</extracomment>
        <translation>la memoria automática ya está en curso</translation>
    </message>
    <message>
        <source>TXT_RID_INSTRUCTIONALTXT_THE_STATION_DATABASE_IS_NOT_LOADED</source>
        <extracomment>the station database is not loaded: nothing could be stored</extracomment>
        <translation>la base de emisoras no está cargada: no se pudo guardar nada</translation>
    </message>
    <message>
        <source>TXT_RID_INSTRUCTIONALTXT_THE_RADIO_IS_NOT_PLAYING</source>
        <extracomment>the radio is not playing (no headset, or in standby)</extracomment>
        <translation>la radio no está sonando (sin auriculares o en reposo)</translation>
    </message>
    <message>
        <source>TXT_RID_INSTRUCTIONALTXT_A_SEEK_OR_SCAN_RUNS</source>
        <extracomment>a seek or scan runs; stop it first</extracomment>
        <translation>hay una búsqueda o exploración en curso; deténgala primero</translation>
    </message>
    <message>
        <source>TXT_RID_INSTRUCTIONALTXT_THE_RADIO_IS_QUITTING</source>
        <extracomment>the radio is quitting</extracomment>
        <translation>la radio se está cerrando</translation>
    </message>
    <message>
        <source>FMT_RID_INSTRUCTIONALTXT_THE_SLEEP_TIMER_TAKES_0_TO_1_MINUTES_NOT_2</source>
        <extracomment>the sleep timer takes 0 to %1 minutes, not %2</extracomment>
        <translation>el temporizador admite de 0 a %1 minutos, no %2</translation>
    </message>
    <message>
        <source>TXT_RID_INSTRUCTIONALTXT_NO_SLEEP_TIMER_IS_SET</source>
        <extracomment>no sleep timer is set</extracomment>
        <translation>no hay temporizador puesto</translation>
    </message>
    <message>
        <source>FMT_RID_INSTRUCTIONALTXT_ALREADY_RECORDING_TO_1</source>
        <extracomment>already recording to %1</extracomment>
        <translation>ya se está grabando en %1</translation>
    </message>
    <message>
        <source>TXT_RID_INSTRUCTIONALTXT_NOTHING_TO_RECORD_SOUND_IN_HARDWARE</source>
        <extracomment>nothing to record: this receiver plays its sound in hardware</extracomment>
        <translation>nada que grabar: este receptor reproduce el sonido en el hardware</translation>
    </message>
    <message>
        <source>TXT_RID_INSTRUCTIONALTXT_NOTHING_TO_RECORD_NOT_PLAYING</source>
        <extracomment>nothing to record: the radio is not playing</extracomment>
        <translation>nada que grabar: la radio no está sonando</translation>
    </message>
    <message>
        <source>FMT_RID_INSTRUCTIONALTXT_CANNOT_MAKE_THE_FOLDER_1</source>
        <extracomment>cannot make the folder %1</extracomment>
        <translation>no se puede crear la carpeta %1</translation>
    </message>
    <message>
        <source>TXT_RID_INSTRUCTIONALTXT_NOT_RECORDING</source>
        <extracomment>not recording</extracomment>
        <translation>no se está grabando</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RDS_NEWS</source>
        <extracomment>News</extracomment>
        <translation>Noticias</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RDS_CURRENT_AFFAIRS</source>
        <extracomment>Current affairs</extracomment>
        <translation>Actualidad</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RDS_INFORMATION</source>
        <extracomment>Information</extracomment>
        <translation>Información</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RDS_SPORT</source>
        <extracomment>Sport</extracomment>
        <translation>Deportes</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RDS_EDUCATION</source>
        <extracomment>Education</extracomment>
        <translation>Educación</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RDS_DRAMA</source>
        <extracomment>Drama</extracomment>
        <translation>Drama</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RDS_CULTURE</source>
        <extracomment>Culture</extracomment>
        <translation>Cultura</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RDS_SCIENCE</source>
        <extracomment>Science</extracomment>
        <translation>Ciencia</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RDS_VARIED</source>
        <extracomment>Varied</extracomment>
        <translation>Variedades</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RDS_POP_MUSIC</source>
        <extracomment>Pop music</extracomment>
        <translation>Música pop</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RDS_ROCK_MUSIC</source>
        <extracomment>Rock music</extracomment>
        <translation>Música rock</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RDS_EASY_LISTENING</source>
        <extracomment>Easy listening</extracomment>
        <translation>Música ligera</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RDS_LIGHT_CLASSICAL</source>
        <extracomment>Light classical</extracomment>
        <translation>Clásica ligera</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RDS_SERIOUS_CLASSICAL</source>
        <extracomment>Serious classical</extracomment>
        <translation>Clásica seria</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RDS_OTHER_MUSIC</source>
        <extracomment>Other music</extracomment>
        <translation>Otra música</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RDS_WEATHER</source>
        <extracomment>Weather</extracomment>
        <translation>El tiempo</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RDS_FINANCE</source>
        <extracomment>Finance</extracomment>
        <translation>Economía</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RDS_CHILDRENS_PROGRAMMES</source>
        <extracomment>Children's programmes</extracomment>
        <translation>Infantil</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RDS_SOCIAL_AFFAIRS</source>
        <extracomment>Social affairs</extracomment>
        <translation>Sociedad</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RDS_RELIGION</source>
        <extracomment>Religion</extracomment>
        <translation>Religión</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RDS_PHONE_IN</source>
        <extracomment>Phone-in</extracomment>
        <translation>Participación</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RDS_TRAVEL</source>
        <extracomment>Travel</extracomment>
        <translation>Viajes</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RDS_LEISURE</source>
        <extracomment>Leisure</extracomment>
        <translation>Ocio</translation>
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
        <translation>Música nacional</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RDS_OLDIES_MUSIC</source>
        <extracomment>Oldies music</extracomment>
        <translation>Clásicos del pop</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RDS_FOLK_MUSIC</source>
        <extracomment>Folk music</extracomment>
        <translation>Música folk</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RDS_DOCUMENTARY</source>
        <extracomment>Documentary</extracomment>
        <translation>Documentales</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RDS_ALARM_TEST</source>
        <extracomment>Alarm test</extracomment>
        <translation>Prueba de alarma</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RDS_ALARM</source>
        <extracomment>Alarm</extracomment>
        <translation>Alarma</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RBDS_NEWS</source>
        <extracomment>News</extracomment>
        <translation>Noticias</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RBDS_INFORMATION</source>
        <extracomment>Information</extracomment>
        <translation>Información</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RBDS_SPORTS</source>
        <extracomment>Sports</extracomment>
        <translation>Deportes</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RBDS_TALK</source>
        <extracomment>Talk</extracomment>
        <translation>Tertulia</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RBDS_ROCK</source>
        <extracomment>Rock</extracomment>
        <translation>Rock</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RBDS_CLASSIC_ROCK</source>
        <extracomment>Classic rock</extracomment>
        <translation>Rock clásico</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RBDS_ADULT_HITS</source>
        <extracomment>Adult hits</extracomment>
        <translation>Éxitos adultos</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RBDS_SOFT_ROCK</source>
        <extracomment>Soft rock</extracomment>
        <translation>Rock suave</translation>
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
        <translation>Clásicos del pop</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RBDS_SOFT</source>
        <extracomment>Soft</extracomment>
        <translation>Música suave</translation>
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
        <translation>Clásica</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RBDS_RHYTHM_AND_BLUES</source>
        <extracomment>Rhythm and blues</extracomment>
        <translation>Rhythm and blues</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RBDS_SOFT_RHYTHM_AND_BLUES</source>
        <extracomment>Soft rhythm and blues</extracomment>
        <translation>Rhythm and blues suave</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RBDS_FOREIGN_LANGUAGE</source>
        <extracomment>Foreign language</extracomment>
        <translation>Idioma extranjero</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RBDS_RELIGIOUS_MUSIC</source>
        <extracomment>Religious music</extracomment>
        <translation>Música religiosa</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RBDS_RELIGIOUS_TALK</source>
        <extracomment>Religious talk</extracomment>
        <translation>Charla religiosa</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RBDS_PERSONALITY</source>
        <extracomment>Personality</extracomment>
        <translation>Personalidades</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RBDS_PUBLIC</source>
        <extracomment>Public</extracomment>
        <translation>Radio pública</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RBDS_COLLEGE</source>
        <extracomment>College</extracomment>
        <translation>Radio universitaria</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RBDS_WEATHER</source>
        <extracomment>Weather</extracomment>
        <translation>El tiempo</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RBDS_EMERGENCY_TEST</source>
        <extracomment>Emergency test</extracomment>
        <translation>Prueba de emergencia</translation>
    </message>
    <message>
        <source>TXT_RID_PTY_RBDS_EMERGENCY</source>
        <extracomment>Emergency</extracomment>
        <translation>Emergencia</translation>
    </message>
    <message>
        <source>FMT_RID_CMDLINE_UNEXPECTED_ARGUMENT_1</source>
        <extracomment>unexpected argument '%1' (see --help)</extracomment>
        <translation>argumento inesperado «%1» (vea --help)</translation>
    </message>
    <message>
        <source>FMT_RID_CMDLINE_1_NEEDS_A_VALUE</source>
        <extracomment>%1 needs a value (see --help)</extracomment>
        <translation>%1 necesita un valor (vea --help)</translation>
    </message>
    <message>
        <source>FMT_RID_CMDLINE_1_NEEDS_A_FILE_NAME</source>
        <extracomment>%1 needs a file name (see --help)</extracomment>
        <translation>%1 necesita un nombre de archivo (vea --help)</translation>
    </message>
    <message>
        <source>TXT_RID_CMDLINE_ONE_PRESET_FILE_OPTION</source>
        <extracomment>give one of --export-presets and --import-presets, once (see --help)</extracomment>
        <translation>indique --export-presets o --import-presets, una sola vez (vea --help)</translation>
    </message>
    <message>
        <source>FMT_RID_CMDLINE_SLEEP_TAKES_0_TO_1_NOT_2</source>
        <extracomment>--sleep takes whole minutes from 0 to %1, not '%2'</extracomment>
        <translation>--sleep admite minutos enteros de 0 a %1, no «%2»</translation>
    </message>
    <message>
        <source>FMT_RID_CMDLINE_SCALE_TAKES_1_TO_1_NOT_2</source>
        <extracomment>--scale takes a whole number from 1 to %1, not '%2'</extracomment>
        <translation>--scale admite un número entero de 1 a %1, no «%2»</translation>
    </message>
    <message>
        <source>FMT_RID_CMDLINE_QT_OPTION_1_NEEDS_A_VALUE</source>
        <extracomment>%1 needs a value</extracomment>
        <translation>%1 necesita un valor</translation>
    </message>
    <message>
        <source>FMT_RID_CMDLINE_UNKNOWN_OPTION_1</source>
        <extracomment>unknown option '%1' (see --help)</extracomment>
        <translation>opción desconocida «%1» (vea --help)</translation>
    </message>
    <message>
        <source>TXT_RID_CMDLINE_PRESET_FILE_ALONE</source>
        <extracomment>a preset file option goes alone, without commands (see --help)</extracomment>
        <translation>una opción de archivo de presintonías va sola, sin órdenes (vea --help)</translation>
    </message>
    <message>
        <source>FMT_RID_CMDLINE_SLEEP_TAKES_WHOLE_MINUTES_1</source>
        <extracomment>the sleep timer takes whole minutes, not '%1'</extracomment>
        <translation>el temporizador admite minutos enteros, no «%1»</translation>
    </message>
    <message>
        <source>FMT_RID_CMDLINE_RUNNING_RADIO_DID_NOT_TAKE_1_2</source>
        <extracomment>the running radio did not take %1: %2</extracomment>
        <translation>la radio en marcha no aceptó %1: %2</translation>
    </message>
    <message>
        <source>TXT_RID_CMDLINE_IT_TAKES_NO_COMMANDS</source>
        <extracomment>it takes no commands</extracomment>
        <translation>no acepta órdenes</translation>
    </message>
    <message>
        <source>TXT_RID_CMDLINE_THE_RADIO_COULD_NOT_START</source>
        <extracomment>the radio could not start</extracomment>
        <translation>la radio no pudo arrancar</translation>
    </message>
    <message>
        <source>FMT_RID_CMDLINE_UNKNOWN_COMMAND_1</source>
        <extracomment>unknown command '%1'</extracomment>
        <translation>orden desconocida «%1»</translation>
    </message>
    <message>
        <source>FMT_RID_CMDLINE_1_REFUSED</source>
        <extracomment>%1 refused</extracomment>
        <translation>%1 rechazado</translation>
    </message>
    <message>
        <source>FMT_RID_CMDLINE_A_RADIO_IS_RUNNING_PROCESS_1</source>
        <extracomment>a radio is running (process %1); the presets are changed by one program at a time</extracomment>
        <translation>hay una radio en marcha (proceso %1); las presintonías las cambia un programa a la vez</translation>
    </message>
    <message>
        <source>FMT_RID_CMDLINE_CANNOT_LOCK_THE_STATION_STORE_1</source>
        <extracomment>cannot lock the station store (%1)</extracomment>
        <translation>no se puede bloquear el almacén de emisoras (%1)</translation>
    </message>
    <message>
        <source>TXT_RID_CMDLINE_THE_STATION_DATABASE_CANNOT_BE_OPENED</source>
        <extracomment>the station database cannot be opened</extracomment>
        <translation>no se puede abrir la base de emisoras</translation>
    </message>
    <message>
        <source>FMT_RID_PRESETFILE_LINE_1_QUOTED_FIELD_NOT_CLOSED</source>
        <extracomment>line %1: quoted field not closed</extracomment>
        <translation>línea %1: campo entre comillas sin cerrar</translation>
    </message>
    <message>
        <source>FMT_RID_PRESETFILE_LINE_1_TEXT_AFTER_A_CLOSING_QUOTE</source>
        <extracomment>line %1: text after a closing quote</extracomment>
        <translation>línea %1: texto tras unas comillas de cierre</translation>
    </message>
    <message>
        <source>FMT_RID_PRESETFILE_LINE_1_A_QUOTE_INSIDE_AN_UNQUOTED_FIELD</source>
        <extracomment>line %1: a quote inside an unquoted field</extracomment>
        <translation>línea %1: comillas dentro de un campo sin comillas</translation>
    </message>
    <message>
        <source>FMT_RID_PRESETFILE_LINE_1_EMPTY_BAND_NAME</source>
        <extracomment>line %1: empty band name</extracomment>
        <translation>línea %1: nombre de banda vacío</translation>
    </message>
    <message>
        <source>FMT_RID_PRESETFILE_LINE_1_BAND_NAME_LONGER_THAN_2_CHARACTERS</source>
        <extracomment>line %1: band name longer than %2 characters</extracomment>
        <translation>línea %1: nombre de banda de más de %2 caracteres</translation>
    </message>
    <message>
        <source>FMT_RID_PRESETFILE_LINE_1_NAME_LONGER_THAN_2_CHARACTERS</source>
        <extracomment>line %1: name longer than %2 characters</extracomment>
        <translation>línea %1: nombre de más de %2 caracteres</translation>
    </message>
    <message>
        <source>FMT_RID_PRESETFILE_LINE_1_BAND_NAME_HOLDS_A_CONTROL_CHARACTER</source>
        <extracomment>line %1: band name holds a control character</extracomment>
        <translation>línea %1: el nombre de banda contiene un carácter de control</translation>
    </message>
    <message>
        <source>FMT_RID_PRESETFILE_LINE_1_NAME_HOLDS_A_CONTROL_CHARACTER</source>
        <extracomment>line %1: name holds a control character</extracomment>
        <translation>línea %1: el nombre contiene un carácter de control</translation>
    </message>
    <message>
        <source>FMT_RID_PRESETFILE_1_LINE_2_NOT_UTF8_TEXT</source>
        <extracomment>%1: line %2: not UTF-8 text</extracomment>
        <translation>%1: línea %2: no es texto UTF-8</translation>
    </message>
    <message>
        <source>FMT_RID_PRESETFILE_THE_FIRST_LINE_MUST_BE_1</source>
        <extracomment>line 1: the first line must be %1</extracomment>
        <translation>línea 1: la primera línea debe ser %1</translation>
    </message>
    <message numerus="yes">
        <source>FMT_RID_PRESETFILE_LINE_1_2_FIELDS_EXPECTED_4</source>
        <extracomment>line %1: %2 fields, expected 4</extracomment>
        <translation>
            <numerusform>línea %1: %2 campo, se esperaban 4</numerusform>
            <numerusform>línea %1: %2 campos, se esperaban 4</numerusform>
        </translation>
    </message>
    <message>
        <source>FMT_RID_PRESETFILE_LINE_1_SLOT_2_IS_NOT_A_NUMBER</source>
        <extracomment>line %1: slot '%2' is not a number</extracomment>
        <translation>línea %1: la presintonía «%2» no es un número</translation>
    </message>
    <message>
        <source>FMT_RID_PRESETFILE_LINE_1_SLOT_2_IS_OUTSIDE_1_9</source>
        <extracomment>line %1: slot %2 is outside 1-9</extracomment>
        <translation>línea %1: la presintonía %2 no está entre 1 y 9</translation>
    </message>
    <message>
        <source>FMT_RID_PRESETFILE_LINE_1_FREQUENCY_2_IS_NOT_A_NUMBER</source>
        <extracomment>line %1: frequency '%2' is not a number of kHz</extracomment>
        <translation>línea %1: la frecuencia «%2» no es un número de kHz</translation>
    </message>
    <message>
        <source>FMT_RID_PRESETFILE_LINE_1_FREQUENCY_2_IS_OUTSIDE_THE_BAND_3_4</source>
        <extracomment>line %1: frequency %2 kHz is outside the band (%3-%4 kHz)</extracomment>
        <translation>línea %1: la frecuencia %2 kHz está fuera de la banda (%3–%4 kHz)</translation>
    </message>
    <message>
        <source>FMT_RID_PRESETFILE_LINE_1_BAND_2_HAS_SLOT_3_TWICE</source>
        <extracomment>line %1: band '%2' has slot %3 twice</extracomment>
        <translation>línea %1: la banda «%2» tiene dos veces la presintonía %3</translation>
    </message>
    <message>
        <source>TXT_RID_PRESETFILE_NO_PRESETS_AFTER_THE_FIRST_LINE</source>
        <extracomment>no presets after the first line</extracomment>
        <translation>no hay presintonías tras la primera línea</translation>
    </message>
    <message>
        <source>FMT_RID_A11Y_1_EMPTY</source>
        <extracomment>%1 empty</extracomment>
        <translation>%1 vacía</translation>
    </message>
    <message>
        <source>FMT_RID_A11Y_1_MHZ</source>
        <extracomment>%1 MHz</extracomment>
        <translation>%1 MHz</translation>
    </message>
    <message>
        <source>FMT_RID_A11Y_1_PRESET_2</source>
        <extracomment>%1, preset %2</extracomment>
        <translation>%1, presintonía %2</translation>
    </message>
    <message>
        <source>FMT_RID_A11Y_BAND_1_TO_2</source>
        <extracomment>Band %1 to %2</extracomment>
        <translation>Banda de %1 a %2</translation>
    </message>
    <message>
        <source>FMT_RID_A11Y_SIGNAL_1_OF_2</source>
        <extracomment>signal %1 of %2</extracomment>
        <translation>señal %1 de %2</translation>
    </message>
    <message>
        <source>FMT_RID_A11Y_SLEEP_OFF_AT_1</source>
        <extracomment>Sleep timer, off at %1</extracomment>
        <translation>Temporizador, apagado a las %1</translation>
    </message>
    <message>
        <source>TXT_RID_A11Y_ACTION_HOLD</source>
        <extracomment>Hold</extracomment>
        <translation>Mantener</translation>
    </message>
    <message>
        <source>TXT_RID_A11Y_ACTION_HOLD_DESCRIPTION</source>
        <extracomment>Press and hold</extracomment>
        <translation>Mantener pulsado</translation>
    </message>
    <message>
        <source>TXT_RID_A11Y_CENTRE</source>
        <extracomment>Centre</extracomment>
        <translation>Centro</translation>
    </message>
    <message>
        <source>TXT_RID_A11Y_DOWN</source>
        <extracomment>Down</extracomment>
        <translation>Abajo</translation>
    </message>
    <message>
        <source>TXT_RID_A11Y_FREQUENCY</source>
        <extracomment>Frequency</extracomment>
        <translation>Frecuencia</translation>
    </message>
    <message>
        <source>TXT_RID_A11Y_HOLD_TO_REPEAT</source>
        <extracomment>Hold to keep stepping</extracomment>
        <translation>Mantener para seguir avanzando</translation>
    </message>
    <message>
        <source>TXT_RID_A11Y_HOLD_TO_SEEK</source>
        <extracomment>Hold to seek the next station</extracomment>
        <translation>Mantener para buscar la siguiente emisora</translation>
    </message>
    <message>
        <source>TXT_RID_A11Y_LEFT</source>
        <extracomment>Left</extracomment>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>TXT_RID_A11Y_MONO</source>
        <extracomment>Mono</extracomment>
        <translation>Mono</translation>
    </message>
    <message>
        <source>TXT_RID_A11Y_MUTED</source>
        <extracomment>Muted</extracomment>
        <translation>Silenciado</translation>
    </message>
    <message>
        <source>TXT_RID_A11Y_NEXT_PRESET</source>
        <extracomment>Next preset</extracomment>
        <translation>Presintonía siguiente</translation>
    </message>
    <message>
        <source>TXT_RID_A11Y_PREVIOUS_PRESET</source>
        <extracomment>Previous preset</extracomment>
        <translation>Presintonía anterior</translation>
    </message>
    <message>
        <source>TXT_RID_A11Y_RECORDING</source>
        <extracomment>Recording</extracomment>
        <translation>Grabando</translation>
    </message>
    <message>
        <source>TXT_RID_A11Y_RECORDING_STOPPED</source>
        <extracomment>Recording stopped</extracomment>
        <translation>Grabación detenida</translation>
    </message>
    <message>
        <source>TXT_RID_A11Y_RIGHT</source>
        <extracomment>Right</extracomment>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>TXT_RID_A11Y_SLEEP_TIMER_OFF</source>
        <extracomment>Sleep timer off</extracomment>
        <translation>Temporizador apagado</translation>
    </message>
    <message>
        <source>TXT_RID_A11Y_SOUND_ON</source>
        <extracomment>Sound on</extracomment>
        <translation>Sonido activado</translation>
    </message>
    <message>
        <source>TXT_RID_A11Y_STEREO</source>
        <extracomment>Stereo</extracomment>
        <translation>Estéreo</translation>
    </message>
    <message>
        <source>TXT_RID_A11Y_STOP_SCAN</source>
        <extracomment>Stop scan</extracomment>
        <translation>Detener exploración</translation>
    </message>
    <message>
        <source>TXT_RID_A11Y_TUNE_DOWN</source>
        <extracomment>Tune down</extracomment>
        <translation>Sintonizar hacia abajo</translation>
    </message>
    <message>
        <source>TXT_RID_A11Y_TUNE_UP</source>
        <extracomment>Tune up</extracomment>
        <translation>Sintonizar hacia arriba</translation>
    </message>
    <message>
        <source>TXT_RID_A11Y_UP</source>
        <extracomment>Up</extracomment>
        <translation>Arriba</translation>
    </message>
    <message>
        <source>TXT_RID_INSTRUCTIONALTXT_NO_STATION_FOUND</source>
        <extracomment>No station found.</extracomment>
        <translation>No se encontró ninguna emisora.</translation>
    </message>
    <message>
        <source>TXT_RID_OPTION_ALTERNATIVE_FREQUENCIES</source>
        <extracomment>Alternative Frequencies</extracomment>
        <translation>Frecuencias alternativas</translation>
    </message>
    <message>
        <source>FMT_RID_CMDLINE_ALREADY_RUNNING_AS_PROCESS_1_ON_2_THIS_COPY_ENDS</source>
        <extracomment>already running as process %1 on %2; this copy ends</extracomment>
        <translation>ya se está ejecutando como proceso %1 sobre %2; esta copia termina</translation>
    </message>
    <message>
        <source>FMT_RID_CMDLINE_ALREADY_RUNNING_AS_PROCESS_1_ON_2_NO_BUS</source>
        <extracomment>already running as process %1 on %2; without a session bus the commands cannot reach it</extracomment>
        <translation>ya se está ejecutando como proceso %1 sobre %2; sin un bus de sesión las órdenes no pueden llegarle</translation>
    </message>
    <message>
        <source>TXT_RID_CMDLINE_NO_DISPLAY_TO_SHOW_THE_RADIO_ON</source>
        <extracomment>no display to show the radio on (neither DISPLAY nor WAYLAND_DISPLAY is set)</extracomment>
        <translation>no hay pantalla donde mostrar la radio (no está definida ni DISPLAY ni WAYLAND_DISPLAY)</translation>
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
        <translation>Uso: fmradio [OPCIÓN]... [ORDEN]...
Una radio FM con presintonías de emisoras agrupadas en bandas.

  --tuner=BACKEND         el receptor: auto, simulated, v4l2[:DEVICE],
                          rtlsdr[:INDEX], rtltcp:HOST:PORT o
                          iq:FILE,rate=R,centre=F; --tuner=list los muestra
  --scale=N               dibuja la pantalla del teléfono N veces su tamaño
                          (1 a 4; predeterminado: un tercio de la pantalla)
  --export-presets=FILE   escribe las presintonías de cada banda en FILE
                          (CSV) y termina
  --import-presets=FILE   añade las bandas de FILE (CSV) como bandas nuevas
                          y termina (una radio en marcha hace cualquiera
                          de las dos cosas por sí misma)
  -h, --help              muestra esta ayuda y termina
  --version               muestra la versión y la licencia y termina
  -platform NAME          las opciones propias de Qt (-platform, -display,
                          -style, ...) van a Qt

Órdenes, dadas a la radio en marcha, sin necesidad de pantalla (si no hay
ninguna radio en marcha, la radio se inicia y luego actúa):
  --record                empieza a grabar lo que se recibe
  --stop-recording        termina la grabación
  --sleep=MINUTES         sale tras MINUTES (0 a 1440), guardando como al
                          salir, con el sonido desvaneciéndose en los
                          últimos 30 s; --sleep=0 cancela el temporizador
  --auto-store            guarda las emisoras más fuertes en una banda nueva

Estado de salida: 0 si la radio terminó, o si una radio en marcha pasó al
frente o aceptó las órdenes; 1 si la radio en marcha rechazó una orden, no se
pudo escribir o leer un archivo de presintonías (una línea en la salida de
error dice por qué), o no hay pantalla donde mostrar la radio; 2 si hay una
opción incorrecta o un sintonizador indicado que no se puede usar.
</translation>
    </message>
    <message>
        <source>FMT_RID_TUNER_1_2</source>
        <extracomment>tuner %1: %2</extracomment>
        <translation>sintonizador %1: %2</translation>
    </message>
    <message>
        <source>FMT_RID_TUNER_UNKNOWN_1_USE_2</source>
        <extracomment>unknown tuner '%1' (use %2)</extracomment>
        <translation>sintonizador «%1» desconocido (use %2)</translation>
    </message>
    <message>
        <source>TXT_RID_TUNER_NO_V4L2_RECEIVER</source>
        <extracomment>no V4L2 FM receiver found</extracomment>
        <translation>no se encontró ningún receptor de FM V4L2</translation>
    </message>
    <message>
        <source>TXT_RID_TUNER_SIMULATED</source>
        <extracomment>the simulated tuner</extracomment>
        <translation>el sintonizador simulado</translation>
    </message>
    <message>
        <source>TXT_RID_TUNER_NONE_FOUND</source>
        <extracomment>no FM receiver or RTL-SDR dongle found</extracomment>
        <translation>no se encontró ningún receptor de FM ni dongle RTL-SDR</translation>
    </message>
    <message>
        <source>FMT_RID_TUNER_CANNOT_FIND_1_2</source>
        <extracomment>cannot find %1: %2</extracomment>
        <translation>no se encuentra %1: %2</translation>
    </message>
    <message>
        <source>FMT_RID_TUNER_CANNOT_CONNECT_TO_1_2_3</source>
        <extracomment>cannot connect to %1:%2: %3</extracomment>
        <translation>no se puede conectar con %1:%2: %3</translation>
    </message>
    <message>
        <source>FMT_RID_TUNER_1_2_SENT_NOTHING_FOR_3_MS</source>
        <extracomment>%1:%2 sent nothing for %3 ms</extracomment>
        <translation>%1:%2 no envió nada durante %3 ms</translation>
    </message>
    <message>
        <source>FMT_RID_TUNER_1_2_CLOSED_THE_CONNECTION</source>
        <extracomment>%1:%2 closed the connection</extracomment>
        <translation>%1:%2 cerró la conexión</translation>
    </message>
    <message>
        <source>FMT_RID_TUNER_1_2_TAKES_NO_COMMANDS</source>
        <extracomment>%1:%2 takes no commands</extracomment>
        <translation>%1:%2 no acepta órdenes</translation>
    </message>
    <message>
        <source>FMT_RID_TUNER_CANNOT_SEND_TO_1_2_3</source>
        <extracomment>cannot send to %1:%2: %3</extracomment>
        <translation>no se puede enviar a %1:%2: %3</translation>
    </message>
    <message>
        <source>FMT_RID_TUNER_1_2_IS_NOT_AN_RTL_TCP_SERVER</source>
        <extracomment>%1:%2 is not an rtl_tcp server</extracomment>
        <translation>%1:%2 no es un servidor rtl_tcp</translation>
    </message>
    <message>
        <source>FMT_RID_TUNER_SIGNAL_PROCESSING_MISSING_1</source>
        <extracomment>the software receiver's signal processing is missing: %1</extracomment>
        <translation>falta el procesamiento de señal del receptor por software: %1</translation>
    </message>
    <message>
        <source>FMT_RID_TUNER_BAD_OPTION_1</source>
        <extracomment>bad option "%1"</extracomment>
        <translation>opción «%1» incorrecta</translation>
    </message>
    <message>
        <source>TXT_RID_TUNER_NO_FILE_NAMED</source>
        <extracomment>no file named</extracomment>
        <translation>no se indicó ningún archivo</translation>
    </message>
    <message>
        <source>TXT_RID_TUNER_NO_SAMPLE_RATE</source>
        <extracomment>no sample rate (rate=...)</extracomment>
        <translation>sin frecuencia de muestreo (rate=...)</translation>
    </message>
    <message>
        <source>TXT_RID_TUNER_NO_CENTRE</source>
        <extracomment>no centre frequency (centre=...)</extracomment>
        <translation>sin frecuencia central (centre=...)</translation>
    </message>
    <message>
        <source>FMT_RID_TUNER_1_IS_NOT_HOST_PORT</source>
        <extracomment>"%1" is not HOST:PORT</extracomment>
        <translation>«%1» no es HOST:PORT</translation>
    </message>
    <message>
        <source>FMT_RID_TUNER_1_IS_NOT_A_DONGLE_NUMBER</source>
        <extracomment>"%1" is not a dongle number</extracomment>
        <translation>«%1» no es un número de dongle</translation>
    </message>
    <message>
        <source>FMT_RID_TUNER_1_IS_NOT_A_SOFTWARE_RECEIVER</source>
        <extracomment>"%1" is not a software receiver</extracomment>
        <translation>«%1» no es un receptor por software</translation>
    </message>
    <message>
        <source>FMT_RID_TUNER_1_IS_NOT_A_WAV_FILE</source>
        <extracomment>%1 is not a WAV file</extracomment>
        <translation>%1 no es un archivo WAV</translation>
    </message>
    <message>
        <source>FMT_RID_TUNER_1_HAS_NO_2_CHUNK</source>
        <extracomment>%1 has no %2 chunk</extracomment>
        <translation>%1 no tiene bloque %2</translation>
    </message>
    <message>
        <source>FMT_RID_TUNER_1_HAS_A_BROKEN_FMT_CHUNK</source>
        <extracomment>%1 has a broken fmt chunk</extracomment>
        <translation>%1 tiene un bloque fmt dañado</translation>
    </message>
    <message>
        <source>FMT_RID_TUNER_1_HAS_A_SHORT_FMT_CHUNK</source>
        <extracomment>%1 has a short fmt chunk</extracomment>
        <translation>%1 tiene un bloque fmt demasiado corto</translation>
    </message>
    <message>
        <source>FMT_RID_TUNER_1_HAS_2_CHANNELS</source>
        <extracomment>%1 has %2 channels, I/Q needs 2</extracomment>
        <translation>%1 tiene %2 canales; I/Q necesita 2</translation>
    </message>
    <message>
        <source>FMT_RID_TUNER_1_2_BIT_FORMAT_3_NOT_SUPPORTED</source>
        <extracomment>%1: %2-bit samples of format %3 are not supported</extracomment>
        <translation>%1: no se admiten muestras de %2 bits en formato %3</translation>
    </message>
    <message>
        <source>FMT_RID_TUNER_1_IS_RECORDED_AT_2_HZ</source>
        <extracomment>%1 is recorded at %2 Hz, not at the rate given</extracomment>
        <translation>%1 está grabado a %2 Hz, no a la frecuencia indicada</translation>
    </message>
    <message>
        <source>FMT_RID_TUNER_1_HAS_DATA_BEFORE_FMT</source>
        <extracomment>%1 has its data before its fmt chunk</extracomment>
        <translation>%1 tiene los datos antes del bloque fmt</translation>
    </message>
    <message>
        <source>FMT_RID_TUNER_1_IS_CUT_SHORT</source>
        <extracomment>%1 is cut short: its data does not fill its last sample</extracomment>
        <translation>%1 está truncado: sus datos no llenan la última muestra</translation>
    </message>
    <message>
        <source>FMT_RID_TUNER_1_HAS_A_BROKEN_CHUNK</source>
        <extracomment>%1 has a broken chunk</extracomment>
        <translation>%1 tiene un bloque dañado</translation>
    </message>
    <message>
        <source>FMT_RID_TUNER_1_SIZE_2_NOT_WHOLE_3_BYTE_SAMPLES</source>
        <extracomment>%1: its size (%2 bytes) is not a whole number of %3-byte samples</extracomment>
        <translation>%1: su tamaño (%2 bytes) no es un número entero de muestras de %3 bytes</translation>
    </message>
    <message>
        <source>FMT_RID_TUNER_1_HOLDS_NO_SAMPLES</source>
        <extracomment>%1 holds no samples</extracomment>
        <translation>%1 no contiene muestras</translation>
    </message>
    <message>
        <source>FMT_RID_TUNER_RATE_1_OUTSIDE_2_TO_3</source>
        <extracomment>a sample rate of %1 Hz is outside %2 to %3 Hz</extracomment>
        <translation>una frecuencia de muestreo de %1 Hz está fuera de %2 a %3 Hz</translation>
    </message>
    <message>
        <source>FMT_RID_TUNER_CENTRE_1_OUTSIDE_2_TO_3</source>
        <extracomment>a centre of %1 Hz is outside %2 to %3 Hz</extracomment>
        <translation>una frecuencia central de %1 Hz está fuera de %2 a %3 Hz</translation>
    </message>
    <message>
        <source>TXT_RID_TUNER_LIBRTLSDR_CANNOT_BE_LOADED</source>
        <extracomment>librtlsdr cannot be loaded</extracomment>
        <translation>no se puede cargar librtlsdr</translation>
    </message>
    <message>
        <source>FMT_RID_TUNER_NO_DONGLE_1_2_FOUND</source>
        <extracomment>there is no RTL-SDR dongle %1 (%2 found)</extracomment>
        <translation>no hay dongle RTL-SDR %1 (encontrados: %2)</translation>
    </message>
    <message>
        <source>TXT_RID_TUNER_NO_DONGLE_FOUND</source>
        <extracomment>no RTL-SDR dongle found</extracomment>
        <translation>no se encontró ningún dongle RTL-SDR</translation>
    </message>
    <message>
        <source>FMT_RID_TUNER_CANNOT_OPEN_DONGLE_1</source>
        <extracomment>cannot open RTL-SDR dongle %1 (in use, or no access to it)</extracomment>
        <translation>no se puede abrir el dongle RTL-SDR %1 (en uso o sin acceso)</translation>
    </message>
    <message>
        <source>FMT_RID_TUNER_DONGLE_1_REFUSES_RATE_2</source>
        <extracomment>RTL-SDR dongle %1 refuses a sample rate of %2 Hz</extracomment>
        <translation>el dongle RTL-SDR %1 rechaza una frecuencia de muestreo de %2 Hz</translation>
    </message>
    <message>
        <source>FMT_RID_TUNER_DONGLE_1_REFUSES_CORRECTION_2</source>
        <extracomment>RTL-SDR dongle %1 refuses a correction of %2 ppm</extracomment>
        <translation>el dongle RTL-SDR %1 rechaza una corrección de %2 ppm</translation>
    </message>
    <message>
        <source>FMT_RID_TUNER_DONGLE_1_REFUSES_GAIN</source>
        <extracomment>RTL-SDR dongle %1 refuses the gain setting</extracomment>
        <translation>el dongle RTL-SDR %1 rechaza el ajuste de ganancia</translation>
    </message>
    <message>
        <source>FMT_RID_TUNER_DONGLE_1_REFUSES_FREQUENCY_2</source>
        <extracomment>RTL-SDR dongle %1 refuses the frequency %2 Hz</extracomment>
        <translation>el dongle RTL-SDR %1 rechaza la frecuencia %2 Hz</translation>
    </message>
    <message>
        <source>FMT_RID_TUNER_DONGLE_1_CANNOT_STREAM</source>
        <extracomment>RTL-SDR dongle %1 cannot start streaming</extracomment>
        <translation>el dongle RTL-SDR %1 no puede iniciar la transmisión</translation>
    </message>
    <message>
        <source>TXT_RID_TUNER_NOT_A_V4L2_DEVICE</source>
        <extracomment>is not a V4L2 device</extracomment>
        <translation>no es un dispositivo V4L2</translation>
    </message>
    <message>
        <source>TXT_RID_TUNER_NOT_A_RADIO_DEVICE</source>
        <extracomment>is not a radio device</extracomment>
        <translation>no es un dispositivo de radio</translation>
    </message>
    <message>
        <source>TXT_RID_TUNER_HAS_NO_TUNER</source>
        <extracomment>has no tuner</extracomment>
        <translation>no tiene sintonizador</translation>
    </message>
    <message>
        <source>TXT_RID_TUNER_HAS_NO_FM_RANGE</source>
        <extracomment>has no FM range</extracomment>
        <translation>no tiene banda de FM</translation>
    </message>
</context>
</TS>
