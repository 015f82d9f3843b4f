<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About Quillon</source>
        <translation>Acerca de Quillon</translation>
    </message>
    <message>
        <source>Quillon Version 1.0</source>
        <translation>Quillon versión 1.0</translation>
    </message>
</context>
<context>
    <name>CAudioExporter</name>
    <message>
        <source>Exported %1</source>
        <translation>%1 exportado</translation>
    </message>
    <message>
        <source>Exported %1 (band seed %2)</source>
        <translation>%1 exportado (semilla de la banda %2)</translation>
    </message>
    <message>
        <source>Export of %1 failed; no file was written</source>
        <translation>La exportación de %1 falló; no se escribió ningún archivo</translation>
    </message>
    <message>
        <source>Export of %1 cancelled; no file was written</source>
        <translation>Exportación de %1 cancelada; no se escribió ningún archivo</translation>
    </message>
    <message>
        <source>Sound files (*.wav *.flac *.ogg *.mp3)</source>
        <translation>Archivos de sonido (*.wav *.flac *.ogg *.mp3)</translation>
    </message>
    <message>
        <source>Export Audio</source>
        <translation>Exportar audio</translation>
    </message>
    <message>
        <source>Export Drill Audio</source>
        <translation>Exportar audio de ejercicio</translation>
    </message>
    <message>
        <source>Exporting &quot;%1&quot;...</source>
        <translation>Exportando «%1»...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>There is no text to export.</source>
        <translation>No hay texto que exportar.</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sin título</translation>
    </message>
    <message>
        <source>Drill</source>
        <translation>Ejercicio</translation>
    </message>
</context>
<context>
    <name>CCallSignStatsTab</name>
    <message>
        <source>The call-sign tests and the best score</source>
        <translation>Las pruebas de indicativos y la mejor puntuación</translation>
    </message>
    <message>
        <source>Your best call-sign tests</source>
        <translation>Sus mejores pruebas de indicativos</translation>
    </message>
    <message>
        <source>No call-sign tests yet. Each finished Call Sign Test is kept here.</source>
        <translation>Aún no hay pruebas de indicativos. Cada prueba terminada se guarda aquí.</translation>
    </message>
    <message>
        <source>1 call-sign test</source>
        <translation>1 prueba de indicativos</translation>
    </message>
    <message>
        <source>%1 call-sign tests</source>
        <translation>%1 pruebas de indicativos</translation>
    </message>
    <message>
        <source>%1. Best score %2; the fastest call copied right was at %3 wpm.</source>
        <translation>%1. Mejor puntuación %2; el indicativo más rápido bien copiado iba a %3 ppm.</translation>
    </message>
</context>
<context>
    <name>CCallSignTestWindow</name>
    <message>
        <source>Call Sign Test</source>
        <translation>Prueba de indicativos</translation>
    </message>
    <message>
        <source>Where the calls come from</source>
        <translation>De dónde vienen los indicativos</translation>
    </message>
    <message>
        <source>Call signs of the whole world</source>
        <translation>Indicativos de todo el mundo</translation>
    </message>
    <message>
        <source>A call list of your own</source>
        <translation>Una lista de indicativos propia</translation>
    </message>
    <message>
        <source>Call list file</source>
        <translation>Archivo de lista de indicativos</translation>
    </message>
    <message>
        <source>C&amp;hoose...</source>
        <translation>&amp;Elegir...</translation>
    </message>
    <message>
        <source>Choose a call list file</source>
        <translation>Elegir un archivo de lista de indicativos</translation>
    </message>
    <message>
        <source>Number of calls</source>
        <translation>Número de indicativos</translation>
    </message>
    <message>
        <source>Starting speed in words per minute</source>
        <translation>Velocidad inicial en palabras por minuto</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Iniciar</translation>
    </message>
    <message>
        <source>Start the test</source>
        <translation>Iniciar la prueba</translation>
    </message>
    <message>
        <source>&amp;Calls from:</source>
        <translation>&amp;Origen de los indicativos:</translation>
    </message>
    <message>
        <source>Call &amp;list:</source>
        <translation>&amp;Lista de indicativos:</translation>
    </message>
    <message>
        <source>&amp;Number of calls:</source>
        <translation>&amp;Número de indicativos:</translation>
    </message>
    <message>
        <source>Starting s&amp;peed (wpm):</source>
        <translation>&amp;Velocidad inicial (ppm):</translation>
    </message>
    <message>
        <source>Each call is played once: type it and press Enter. The speed goes up after each call you copy and down after each you miss. F6 plays the call again, for half its points.</source>
        <translation>Cada indicativo suena una vez: escríbalo y pulse Intro. La velocidad sube tras cada indicativo copiado y baja tras cada uno fallado. F6 repite el indicativo, por la mitad de sus puntos.</translation>
    </message>
    <message>
        <source>The call you heard</source>
        <translation>El indicativo oído</translation>
    </message>
    <message>
        <source>&amp;Again (F6)</source>
        <translation>&amp;Repetir (F6)</translation>
    </message>
    <message>
        <source>Play the call again, for half its points</source>
        <translation>Repetir el indicativo, por la mitad de sus puntos</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>&amp;Detener</translation>
    </message>
    <message>
        <source>Stop the test</source>
        <translation>Detener la prueba</translation>
    </message>
    <message>
        <source>&amp;Call:</source>
        <translation>Indi&amp;cativo:</translation>
    </message>
    <message>
        <source>Your score</source>
        <translation>Su puntuación</translation>
    </message>
    <message>
        <source>The calls missed: sent, typed and the speed</source>
        <translation>Los indicativos fallados: enviado, escrito y la velocidad</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Enviado</translation>
    </message>
    <message>
        <source>You typed</source>
        <translation>Usted escribió</translation>
    </message>
    <message>
        <source>Speed (wpm)</source>
        <translation>Velocidad (ppm)</translation>
    </message>
    <message>
        <source>Your best call-sign tests</source>
        <translation>Sus mejores pruebas de indicativos</translation>
    </message>
    <message>
        <source>&amp;New test</source>
        <translation>N&amp;ueva prueba</translation>
    </message>
    <message>
        <source>Set up a new test</source>
        <translation>Preparar una nueva prueba</translation>
    </message>
    <message>
        <source>Calls &amp;missed:</source>
        <translation>Indicativos &amp;fallados:</translation>
    </message>
    <message>
        <source>Your &amp;best tests:</source>
        <translation>Sus &amp;mejores pruebas:</translation>
    </message>
    <message>
        <source>Choose a call list file, one call a line.</source>
        <translation>Elija un archivo de lista de indicativos, un indicativo por línea.</translation>
    </message>
    <message>
        <source>Choose a Call List</source>
        <translation>Elegir una lista de indicativos</translation>
    </message>
    <message>
        <source>Call lists (*.txt *.lst);;All files (*)</source>
        <translation>Listas de indicativos (*.txt *.lst);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>The call list %1 cannot be used: %2</source>
        <translation>No se puede usar la lista de indicativos %1: %2</translation>
    </message>
    <message>
        <source>it is not a file.</source>
        <translation>no es un archivo.</translation>
    </message>
    <message>
        <source>it is larger than %1 MB.</source>
        <translation>supera los %1 MB.</translation>
    </message>
    <message>
        <source>Call %1 of %2 at %3 wpm. Score %4.</source>
        <translation>Indicativo %1 de %2 a %3 ppm. Puntuación %4.</translation>
    </message>
    <message>
        <source>%1 right, %2 points.</source>
        <translation>%1 correcto, %2 puntos.</translation>
    </message>
    <message>
        <source>%1 was sent; you typed %2. %3 points.</source>
        <translation>Se envió %1; usted escribió %2. %3 puntos.</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>nada</translation>
    </message>
    <message>
        <source>Score %1. Top speed %2 wpm. %3 of %4 calls right.</source>
        <translation>Puntuación %1. Velocidad máxima %2 ppm. %3 de %4 indicativos correctos.</translation>
    </message>
    <message>
        <source>A new best: your best before was %1.</source>
        <translation>Una nueva mejor marca: la anterior era %1.</translation>
    </message>
    <message>
        <source>Your best is %1.</source>
        <translation>Su mejor marca es %1.</translation>
    </message>
    <message>
        <source>The test could not be kept in the practice history.</source>
        <translation>No se pudo guardar la prueba en el historial de práctica.</translation>
    </message>
    <message>
        <source>(nothing)</source>
        <translation>(nada)</translation>
    </message>
</context>
<context>
    <name>CCallSignTopTen</name>
    <message>
        <source>Place</source>
        <translation>Puesto</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Puntuación</translation>
    </message>
    <message>
        <source>Top speed (wpm)</source>
        <translation>Velocidad máxima (ppm)</translation>
    </message>
    <message>
        <source>Calls right</source>
        <translation>Indicativos correctos</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
</context>
<context>
    <name>CConfusionHeatMap</name>
    <message>
        <source>Rows: the character sent. Columns: what was copied for it.</source>
        <translation>Filas: el carácter enviado. Columnas: lo que se copió en su lugar.</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espacio</translation>
    </message>
    <message>
        <source>%1 copied as %2: %3 times</source>
        <translation>%1 copiado como %2: %3 veces</translation>
    </message>
</context>
<context>
    <name>CDataExchange</name>
    <message>
        <source>Please enter an integer between %1.</source>
        <translation>Introduzca un número entero entre %1.</translation>
    </message>
    <message>
        <source>Please enter an integer between %1, or %2.</source>
        <translation>Introduzca un número entero entre %1, o %2.</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 (%2).</source>
        <translation>Introduzca un número entero entre %1 (%2).</translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <translation>Introduzca un número entero.</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 y %2</translation>
    </message>
</context>
<context>
    <name>CDrillAudioDlg</name>
    <message>
        <source>Koch &amp;lesson:</source>
        <translation>&amp;Lección Koch:</translation>
    </message>
    <message>
        <source>&amp;Items:</source>
        <translation>&amp;Elementos:</translation>
    </message>
    <message>
        <source>Export Drill Audio</source>
        <translation>Exportar audio de ejercicio</translation>
    </message>
    <message>
        <source>Words, calls or characters, separated by blanks</source>
        <translation>Palabras, indicativos o caracteres, separados por espacios</translation>
    </message>
    <message>
        <source> ms</source>
        <translation> ms</translation>
    </message>
    <message>
        <source>Spoken</source>
        <translation>Hablada</translation>
    </message>
    <message>
        <source>None (the code alone)</source>
        <translation>Ninguna (solo el código)</translation>
    </message>
    <message>
        <source>Koch lesson</source>
        <translation>Lección Koch</translation>
    </message>
    <message>
        <source>Lesson number</source>
        <translation>Número de la lección</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Elementos</translation>
    </message>
    <message>
        <source>Items to drill</source>
        <translation>Elementos que practicar</translation>
    </message>
    <message>
        <source>Code again after the answer</source>
        <translation>Código otra vez después de la respuesta</translation>
    </message>
    <message>
        <source>Pause around the answer</source>
        <translation>Pausa alrededor de la respuesta</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Respuesta</translation>
    </message>
    <message>
        <source>Why the items cannot be drilled</source>
        <translation>Por qué no se pueden practicar los elementos</translation>
    </message>
    <message>
        <source>Code &amp;again:</source>
        <translation>Código &amp;otra vez:</translation>
    </message>
    <message>
        <source>&amp;Pause:</source>
        <translation>&amp;Pausa:</translation>
    </message>
    <message>
        <source>A&amp;nswer:</source>
        <translation>&amp;Respuesta:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>These cannot be drilled: %1</source>
        <translation>Estos no se pueden practicar: %1</translation>
    </message>
</context>
<context>
    <name>CExerciseBoxes</name>
    <message>
        <source>&amp;Undo	Ctrl+Z</source>
        <translation>&amp;Deshacer	Ctrl+Z</translation>
    </message>
    <message>
        <source>Cu&amp;t	Ctrl+X</source>
        <translation>Cor&amp;tar	Ctrl+X</translation>
    </message>
    <message>
        <source>&amp;Copy	Ctrl+C</source>
        <translation>&amp;Copiar	Ctrl+C</translation>
    </message>
    <message>
        <source>&amp;Paste	Ctrl+V</source>
        <translation>&amp;Pegar	Ctrl+V</translation>
    </message>
    <message>
        <source>Select A&amp;ll	Ctrl+A</source>
        <translation>&amp;Seleccionar todo	Ctrl+A</translation>
    </message>
</context>
<context>
    <name>CFistHistogram</name>
    <message>
        <source>Histogram of mark and gap lengths</source>
        <translation>Histograma de las duraciones de marcas y espacios</translation>
    </message>
    <message>
        <source>How many marks and gaps had each length, in dots: a good fist gathers them at one, three and seven dots</source>
        <translation>Cuántas marcas y espacios tuvieron cada duración, en puntos: una buena mano los agrupa en uno, tres y siete puntos</translation>
    </message>
    <message>
        <source>Lengths in dots</source>
        <translation>Duraciones en puntos</translation>
    </message>
    <message>
        <source>Marks</source>
        <translation>Marcas</translation>
    </message>
    <message>
        <source>Gaps</source>
        <translation>Espacios</translation>
    </message>
    <message>
        <source>Dots</source>
        <translation>Puntos</translation>
    </message>
</context>
<context>
    <name>CFistReportText</name>
    <message>
        <source> (spread %1)</source>
        <translation> (dispersión %1)</translation>
    </message>
    <message>
        <source>Letters run together: leave three dots between the letters of a word.</source>
        <translation>Las letras se juntan: deje tres puntos entre las letras de una palabra.</translation>
    </message>
    <message>
        <source>Word gaps too short: leave seven dots between words.</source>
        <translation>Espacios entre palabras demasiado cortos: deje siete puntos entre las palabras.</translation>
    </message>
    <message>
        <source>Too little was sent for a report of your fist.</source>
        <translation>Se transmitió demasiado poco para evaluar su mano.</translation>
    </message>
    <message>
        <source>Speed: %1 wpm</source>
        <translation>Velocidad: %1 ppm</translation>
    </message>
    <message>
        <source>Dah:dit ratio: %1 (3 is standard)</source>
        <translation>Relación raya:punto: %1 (3 es la norma)</translation>
    </message>
    <message>
        <source>Weight: %1 % (50 % is even)</source>
        <translation>Peso: %1 % (50 % es equilibrado)</translation>
    </message>
    <message>
        <source>within letters %1</source>
        <translation>dentro de las letras %1</translation>
    </message>
    <message>
        <source>between letters %1</source>
        <translation>entre letras %1</translation>
    </message>
    <message>
        <source>between words %1</source>
        <translation>entre palabras %1</translation>
    </message>
    <message>
        <source>Gaps in dots: %1; 1, 3 and 7 are standard.</source>
        <translation>Espacios en puntos: %1; 1, 3 y 7 son la norma.</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>%1 (%2 dots off)</source>
        <translation>%1 (%2 puntos de desviación)</translation>
    </message>
    <message>
        <source>Sent worst: %1</source>
        <translation>Peor transmitidos: %1</translation>
    </message>
    <message>
        <source> For one: &quot;%1&quot;.</source>
        <translation> Por ejemplo: «%1».</translation>
    </message>
</context>
<context>
    <name>CFormControls</name>
    <message>
        <source>Quotation Mark</source>
        <translation>Comillas</translation>
    </message>
    <message>
        <source> Paragraph</source>
        <translation> Párrafo</translation>
    </message>
    <message>
        <source>End of Msg or Cross</source>
        <translation>Fin de mensaje o cruz</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>Espere</translation>
    </message>
    <message>
        <source>Pause or Break</source>
        <translation>Separación o pausa</translation>
    </message>
    <message>
        <source>Slant Bar</source>
        <translation>Barra inclinada</translation>
    </message>
    <message>
        <source>Hyphen or Dash</source>
        <translation>Guion</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Underline or Underscore</source>
        <translation>Guion bajo</translation>
    </message>
    <message>
        <source>Invitation to Transmit</source>
        <translation>Invitación a transmitir</translation>
    </message>
    <message>
        <source>Starting Signal</source>
        <translation>Señal de comienzo</translation>
    </message>
    <message>
        <source>Open Parenthesis</source>
        <translation>Abre paréntesis</translation>
    </message>
    <message>
        <source>Close Parenthesis</source>
        <translation>Cierra paréntesis</translation>
    </message>
    <message>
        <source>Semicolon</source>
        <translation>Punto y coma</translation>
    </message>
    <message>
        <source>End of Work</source>
        <translation>Fin de trabajo</translation>
    </message>
    <message>
        <source>Understood</source>
        <translation>Entendido</translation>
    </message>
    <message>
        <source>Dollar Sign</source>
        <translation>Signo de dólar</translation>
    </message>
    <message>
        <source>Colon</source>
        <translation>Dos puntos</translation>
    </message>
    <message>
        <source>Apostrophe</source>
        <translation>Apóstrofo</translation>
    </message>
    <message>
        <source>Question Mark</source>
        <translation>Signo de interrogación</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>Coma</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Punto</translation>
    </message>
    <message>
        <source>Words Per Minute: 5</source>
        <translation>Palabras/minuto: 5</translation>
    </message>
    <message>
        <source>Farnsworth Factor:</source>
        <translation>Factor Farnsworth:</translation>
    </message>
    <message>
        <source>Speech</source>
        <translation>Voz</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Mudo</translation>
    </message>
    <message>
        <source>Random Word Properties</source>
        <translation>Palabras aleatorias</translation>
    </message>
    <message>
        <source>Word Count:</source>
        <translation>Cantidad:</translation>
    </message>
    <message>
        <source>Word Size:</source>
        <translation>Longitud:</translation>
    </message>
    <message>
        <source>Static Timer</source>
        <translation>Cronómetro</translation>
    </message>
    <message>
        <source>&amp;Listen</source>
        <translation>E&amp;scuchar</translation>
    </message>
    <message>
        <source>&amp;Random</source>
        <translation>&amp;Generar</translation>
    </message>
    <message>
        <source>&amp;Text to Morse Code</source>
        <translation>&amp;Texto a Morse</translation>
    </message>
    <message>
        <source>&amp;Morse Code to Text</source>
        <translation>&amp;Morse a texto</translation>
    </message>
    <message>
        <source>Farnsworth factor</source>
        <translation>Factor Farnsworth</translation>
    </message>
    <message>
        <source>Extra dot lengths after each character, 0 to 99</source>
        <translation>Duraciones de punto adicionales tras cada carácter, de 0 a 99</translation>
    </message>
    <message>
        <source>Word count</source>
        <translation>Cantidad de palabras</translation>
    </message>
    <message>
        <source>How many random words Random makes</source>
        <translation>Cuántas palabras aleatorias crea Generar</translation>
    </message>
    <message>
        <source>Word size</source>
        <translation>Longitud de las palabras</translation>
    </message>
    <message>
        <source>How many characters each random word has</source>
        <translation>Cuántos caracteres tiene cada palabra aleatoria</translation>
    </message>
    <message>
        <source>Words per minute</source>
        <translation>Palabras por minuto</translation>
    </message>
    <message>
        <source>Pitch</source>
        <translation>Tono</translation>
    </message>
    <message>
        <source>The tone&apos;s pitch in hertz</source>
        <translation>La frecuencia del tono en hercios</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>The volume of the default sound output</source>
        <translation>El volumen de la salida de sonido predeterminada</translation>
    </message>
    <message>
        <source>Record Session</source>
        <translation>Grabar la sesión</translation>
    </message>
    <message>
        <source>Records the next session; at its end a file name is asked for</source>
        <translation>Graba la próxima sesión; al final se pide un nombre de archivo</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>The text to play as Morse code</source>
        <translation>El texto que se reproduce en Morse</translation>
    </message>
    <message>
        <source>Morse code</source>
        <translation>Código Morse</translation>
    </message>
    <message>
        <source>The dot-dash notation of the text</source>
        <translation>El texto en puntos y rayas</translation>
    </message>
    <message>
        <source>Current character</source>
        <translation>Carácter actual</translation>
    </message>
    <message>
        <source>Next character</source>
        <translation>Carácter siguiente</translation>
    </message>
    <message>
        <source>Previous character</source>
        <translation>Carácter anterior</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Reloj</translation>
    </message>
    <message>
        <source>The time played, or the time the text takes</source>
        <translation>El tiempo reproducido, o la duración del texto</translation>
    </message>
    <message>
        <source>Key follows the tones</source>
        <translation>El manipulador sigue los tonos</translation>
    </message>
    <message>
        <source>A click switches the moving key on or off</source>
        <translation>Un clic activa o desactiva el manipulador animado</translation>
    </message>
    <message>
        <source>&lt;center&gt;&lt;h2&gt;Generate Random&lt;/h2&gt;&lt;/center&gt;&lt;br&gt;&lt;hr color=green&gt;&lt;br&gt;&lt;h4&gt;Generates random sequences&lt;br&gt;of characters and groups&lt;br&gt;them into words&lt;/h4&gt;</source>
        <translation>&lt;center&gt;&lt;h2&gt;Texto aleatorio&lt;/h2&gt;&lt;/center&gt;&lt;br&gt;&lt;hr color=green&gt;&lt;br&gt;&lt;h4&gt;Crea secuencias aleatorias&lt;br&gt;de caracteres y las agrupa&lt;br&gt;en palabras&lt;/h4&gt;</translation>
    </message>
    <message>
        <source>&lt;center&gt;&lt;h2&gt;Record Session&lt;/h2&gt;&lt;/center&gt;&lt;br&gt;&lt;hr color=green&gt;&lt;br&gt;&lt;h4&gt;Toggles Session Recording&lt;br&gt;Press to record next session&lt;br&gt;At the end of the session&lt;br&gt;You&apos;ll be prompted for a file name&lt;br&gt;To save the recorded session to&lt;/h4&gt;</source>
        <translation>&lt;center&gt;&lt;h2&gt;Grabar la sesión&lt;/h2&gt;&lt;/center&gt;&lt;br&gt;&lt;hr color=green&gt;&lt;br&gt;&lt;h4&gt;Activa o desactiva la grabación&lt;br&gt;Pulse para grabar la próxima sesión&lt;br&gt;Al final de la sesión&lt;br&gt;se le pedirá un nombre de archivo&lt;br&gt;donde guardar la sesión grabada&lt;/h4&gt;</translation>
    </message>
    <message>
        <source>&lt;center&gt;&lt;h2&gt;Pitch Control&lt;/h2&gt;&lt;/center&gt;&lt;br&gt;&lt;hr color=green&gt;&lt;br&gt;&lt;h4&gt;Scroll left to decrease and&lt;br&gt;right to increase pitch.&lt;/h4&gt;</source>
        <translation>&lt;center&gt;&lt;h2&gt;Tono&lt;/h2&gt;&lt;/center&gt;&lt;br&gt;&lt;hr color=green&gt;&lt;br&gt;&lt;h4&gt;Hacia la izquierda para bajar&lt;br&gt;y hacia la derecha para subir el tono.&lt;/h4&gt;</translation>
    </message>
    <message>
        <source>&lt;center&gt;&lt;h2&gt;Volume Control&lt;/h2&gt;&lt;/center&gt;&lt;br&gt;&lt;hr color=green&gt;&lt;br&gt;&lt;h4&gt;Scroll left to decrease and&lt;br&gt;right to increase volume.&lt;/h4&gt;</source>
        <translation>&lt;center&gt;&lt;h2&gt;Volumen&lt;/h2&gt;&lt;/center&gt;&lt;br&gt;&lt;hr color=green&gt;&lt;br&gt;&lt;h4&gt;Hacia la izquierda para bajar&lt;br&gt;y hacia la derecha para subir el volumen.&lt;/h4&gt;</translation>
    </message>
    <message>
        <source>&lt;center&gt;&lt;h2&gt;The Letter %1&lt;/h2&gt;&lt;/center&gt;&lt;br&gt;&lt;hr color=green&gt;&lt;br&gt;&lt;h1&gt; %2 &lt;/h1&gt;</source>
        <translation>&lt;center&gt;&lt;h2&gt;La letra %1&lt;/h2&gt;&lt;/center&gt;&lt;br&gt;&lt;hr color=green&gt;&lt;br&gt;&lt;h1&gt; %2 &lt;/h1&gt;</translation>
    </message>
    <message>
        <source>The letter %1: %2</source>
        <translation>La letra %1: %2</translation>
    </message>
    <message>
        <source>&lt;center&gt;&lt;h2&gt;The Pro Sign %1 (%2)&lt;/h2&gt;&lt;/center&gt;&lt;br&gt;&lt;hr color=green&gt;&lt;br&gt;&lt;h1&gt; %3 %4 &lt;/h1&gt;</source>
        <translation>&lt;center&gt;&lt;h2&gt;El signo de procedimiento %1 (%2)&lt;/h2&gt;&lt;/center&gt;&lt;br&gt;&lt;hr color=green&gt;&lt;br&gt;&lt;h1&gt; %3 %4 &lt;/h1&gt;</translation>
    </message>
    <message>
        <source>The pro sign %1 (%2): %3 %4</source>
        <translation>El signo de procedimiento %1 (%2): %3 %4</translation>
    </message>
    <message>
        <source>&lt;center&gt;&lt;h2&gt;The Number %1&lt;/h2&gt;&lt;/center&gt;&lt;br&gt;&lt;hr color=green&gt;&lt;br&gt;&lt;h1&gt; %2 &lt;/h1&gt;</source>
        <translation>&lt;center&gt;&lt;h2&gt;El número %1&lt;/h2&gt;&lt;/center&gt;&lt;br&gt;&lt;hr color=green&gt;&lt;br&gt;&lt;h1&gt; %2 &lt;/h1&gt;</translation>
    </message>
    <message>
        <source>The number %1: %2</source>
        <translation>El número %1: %2</translation>
    </message>
</context>
<context>
    <name>CKeyPicturePart</name>
    <message>
        <source>Key Up</source>
        <translation>Manipulador suelto</translation>
    </message>
    <message>
        <source>Key Down</source>
        <translation>Manipulador pulsado</translation>
    </message>
    <message>
        <source>Key &amp;follows the tones</source>
        <translation>El manipulador &amp;sigue los tonos</translation>
    </message>
</context>
<context>
    <name>CListening</name>
    <message>
        <source>&amp;Listen</source>
        <translation>E&amp;scuchar</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Detener</translation>
    </message>
    <message>
        <source>Set Words/Minute: %1</source>
        <translation>Palabras/minuto: %1</translation>
    </message>
    <message>
        <source>Pitch: %1</source>
        <translation>Tono: %1</translation>
    </message>
    <message>
        <source>Volume: %1</source>
        <translation>Volumen: %1</translation>
    </message>
    <message>
        <source>The volume control program %1 could not be started.</source>
        <translation>No se pudo iniciar el programa de control de volumen %1.</translation>
    </message>
    <message>
        <source>No volume control program was found. Install one of these: %1.</source>
        <translation>No se encontró ningún programa de control de volumen. Instale uno de estos: %1.</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Listo</translation>
    </message>
</context>
<context>
    <name>CLockKeyReader</name>
    <message>
        <source>CAP</source>
        <translation>MAY</translation>
    </message>
    <message>
        <source>NUM</source>
        <translation>NUM</translation>
    </message>
    <message>
        <source>SCRL</source>
        <translation>DESP</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimir...</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Next Pane</source>
        <translation>Panel siguiente</translation>
    </message>
    <message>
        <source>Previous Pane</source>
        <translation>Panel anterior</translation>
    </message>
    <message>
        <source>More tool bar buttons</source>
        <translation>Más botones de la barra de herramientas</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Barra de herramientas</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Morse Code</source>
        <translation>Código Morse</translation>
    </message>
    <message>
        <source>%1 - Morse Code</source>
        <translation>%1 - Código Morse</translation>
    </message>
</context>
<context>
    <name>CMenuTable</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>R&amp;andom</source>
        <translation>Aleato&amp;rio</translation>
    </message>
    <message>
        <source>R&amp;echeck</source>
        <translation>&amp;Comprobar</translation>
    </message>
    <message>
        <source>&amp;Practice</source>
        <translation>&amp;Práctica</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>&amp;New	Ctrl+N</source>
        <translation>&amp;Nuevo	Ctrl+N</translation>
    </message>
    <message>
        <source>Create a new document</source>
        <translation>Crear un documento nuevo</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>&amp;Open...	Ctrl+O</source>
        <translation>&amp;Abrir...	Ctrl+O</translation>
    </message>
    <message>
        <source>Open an existing document</source>
        <translation>Abrir un documento existente</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>&amp;Save	Ctrl+S</source>
        <translation>&amp;Guardar	Ctrl+S</translation>
    </message>
    <message>
        <source>Save the active document</source>
        <translation>Guardar el documento activo</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Guardar &amp;como...</translation>
    </message>
    <message>
        <source>Save the active document with a new name</source>
        <translation>Guardar el documento activo con otro nombre</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>&amp;Generate File</source>
        <translation>Generar a&amp;rchivo</translation>
    </message>
    <message>
        <source>Generate a sound file</source>
        <translation>Generar un archivo de sonido</translation>
    </message>
    <message>
        <source>Create Sound File</source>
        <translation>Crear archivo de sonido</translation>
    </message>
    <message>
        <source>&amp;Export Audio...</source>
        <translation>E&amp;xportar audio...</translation>
    </message>
    <message>
        <source>Write the code as it is heard to a WAV, FLAC, Ogg or MP3 file</source>
        <translation>Escribir el código tal como se oye en un archivo WAV, FLAC, Ogg o MP3</translation>
    </message>
    <message>
        <source>Export Audio</source>
        <translation>Exportar audio</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents</source>
        <translation>Salir de la aplicación; pregunta si guardar los documentos</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>&amp;Undo	Ctrl+Z</source>
        <translation>&amp;Deshacer	Ctrl+Z</translation>
    </message>
    <message>
        <source>Undo the last action</source>
        <translation>Deshacer la última acción</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Cu&amp;t	Ctrl+X</source>
        <translation>Cor&amp;tar	Ctrl+X</translation>
    </message>
    <message>
        <source>Cut the selection and put it on the Clipboard</source>
        <translation>Cortar la selección y ponerla en el portapapeles</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>&amp;Copy	Ctrl+C</source>
        <translation>&amp;Copiar	Ctrl+C</translation>
    </message>
    <message>
        <source>Copy the selection and put it on the Clipboard</source>
        <translation>Copiar la selección en el portapapeles</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste	Ctrl+V</source>
        <translation>&amp;Pegar	Ctrl+V</translation>
    </message>
    <message>
        <source>Insert Clipboard contents</source>
        <translation>Insertar el contenido del portapapeles</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>C&amp;onfig</source>
        <translation>C&amp;onfiguración</translation>
    </message>
    <message>
        <source>Edit Config</source>
        <translation>Editar la configuración</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>Barra de &amp;herramientas</translation>
    </message>
    <message>
        <source>Show or hide the toolbar</source>
        <translation>Mostrar u ocultar la barra de herramientas</translation>
    </message>
    <message>
        <source>Toggle ToolBar</source>
        <translation>Barra de herramientas sí/no</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>Barra de &amp;estado</translation>
    </message>
    <message>
        <source>Show or hide the status bar</source>
        <translation>Mostrar u ocultar la barra de estado</translation>
    </message>
    <message>
        <source>Toggle StatusBar</source>
        <translation>Barra de estado sí/no</translation>
    </message>
    <message>
        <source>&amp;Calculate Completion Time</source>
        <translation>&amp;Calcular la duración</translation>
    </message>
    <message>
        <source>Run the estimation tool to get exercise completion time\Calculate Time to Complete</source>
        <translation>Calcula cuánto dura el ejercicio\Calcular la duración</translation>
    </message>
    <message>
        <source>Volume Control</source>
        <translation>Control de volumen</translation>
    </message>
    <message>
        <source>Launch the volume control utility</source>
        <translation>Abrir el control de volumen del sistema</translation>
    </message>
    <message>
        <source>Adjust Volume</source>
        <translation>Ajustar el volumen</translation>
    </message>
    <message>
        <source>All &amp;On</source>
        <translation>Todos &amp;activados</translation>
    </message>
    <message>
        <source>Turn On all characters to be used for random text generation</source>
        <translation>Activar todos los caracteres para los textos aleatorios</translation>
    </message>
    <message>
        <source>Random On</source>
        <translation>Aleatorio activado</translation>
    </message>
    <message>
        <source>All O&amp;ff</source>
        <translation>Todos &amp;desactivados</translation>
    </message>
    <message>
        <source>Turn Off all characters to be used for random text generation</source>
        <translation>Desactivar todos los caracteres para los textos aleatorios</translation>
    </message>
    <message>
        <source>Random Off</source>
        <translation>Aleatorio desactivado</translation>
    </message>
    <message>
        <source>D&amp;it Characters</source>
        <translation>Caracteres con &amp;punto</translation>
    </message>
    <message>
        <source>Select all letters that start with a Dit</source>
        <translation>Elegir todas las letras que empiezan con un punto</translation>
    </message>
    <message>
        <source>Starts with dit</source>
        <translation>Empieza con punto</translation>
    </message>
    <message>
        <source>D&amp;ah Characters</source>
        <translation>Caracteres con ra&amp;ya</translation>
    </message>
    <message>
        <source>Select all letters that start with a Dah</source>
        <translation>Elegir todas las letras que empiezan con una raya</translation>
    </message>
    <message>
        <source>Starts with dah</source>
        <translation>Empieza con raya</translation>
    </message>
    <message>
        <source>&amp;Numbers Toggle</source>
        <translation>&amp;Números sí/no</translation>
    </message>
    <message>
        <source>Toggle numbers to be used for random text generation</source>
        <translation>Usar o no los números en los textos aleatorios</translation>
    </message>
    <message>
        <source>Toggle Numbers</source>
        <translation>Números sí/no</translation>
    </message>
    <message>
        <source>&amp;Pro Signs Toggle</source>
        <translation>&amp;Signos de procedimiento sí/no</translation>
    </message>
    <message>
        <source>Toggle Pro Signs to be used for random text generation</source>
        <translation>Usar o no los signos de procedimiento en los textos aleatorios</translation>
    </message>
    <message>
        <source>Toggle Pro Signs</source>
        <translation>Signos de procedimiento sí/no</translation>
    </message>
    <message>
        <source>&amp;1 Tone Characters</source>
        <translation>Caracteres de &amp;1 elemento</translation>
    </message>
    <message>
        <source>Select all letters that contain a single tone</source>
        <translation>Elegir todas las letras de un solo elemento</translation>
    </message>
    <message>
        <source>Single tone characters</source>
        <translation>Caracteres de un elemento</translation>
    </message>
    <message>
        <source>&amp;2 Tone Characters</source>
        <translation>Caracteres de &amp;2 elementos</translation>
    </message>
    <message>
        <source>Select all letters that contain two tones</source>
        <translation>Elegir todas las letras de dos elementos</translation>
    </message>
    <message>
        <source>Double tone characters</source>
        <translation>Caracteres de dos elementos</translation>
    </message>
    <message>
        <source>&amp;3 Tone Characters</source>
        <translation>Caracteres de &amp;3 elementos</translation>
    </message>
    <message>
        <source>Select all letters that contain three tones</source>
        <translation>Elegir todas las letras de tres elementos</translation>
    </message>
    <message>
        <source>Triple tone characters</source>
        <translation>Caracteres de tres elementos</translation>
    </message>
    <message>
        <source>&amp;4 Tone Characters</source>
        <translation>Caracteres de &amp;4 elementos</translation>
    </message>
    <message>
        <source>Select all letters that contain four tones</source>
        <translation>Elegir todas las letras de cuatro elementos</translation>
    </message>
    <message>
        <source>Quad tone characters</source>
        <translation>Caracteres de cuatro elementos</translation>
    </message>
    <message>
        <source>&amp;US Call Signs</source>
        <translation>&amp;Indicativos de EE. UU.</translation>
    </message>
    <message>
        <source>Random US Calls Signs</source>
        <translation>Indicativos de EE. UU. aleatorios</translation>
    </message>
    <message>
        <source>Call Signs</source>
        <translation>Indicativos</translation>
    </message>
    <message>
        <source>&amp;Double Space</source>
        <translation>&amp;Espacio doble</translation>
    </message>
    <message>
        <source>Double Space when Generating</source>
        <translation>Espacio doble al generar</translation>
    </message>
    <message>
        <source>Double Space</source>
        <translation>Espacio doble</translation>
    </message>
    <message>
        <source>Read &amp;Back	Ctrl+B</source>
        <translation>&amp;Leer en voz alta	Ctrl+B</translation>
    </message>
    <message>
        <source>Read the Letters back to me for checking my answers</source>
        <translation>Leer las letras en voz alta para comprobar lo que copié</translation>
    </message>
    <message>
        <source>Read Back</source>
        <translation>Leer en voz alta</translation>
    </message>
    <message>
        <source>&amp;Copy Practice...</source>
        <translation>&amp;Práctica de copia...</translation>
    </message>
    <message>
        <source>Hear code, copy it and see your score: a text, a Koch lesson, a drill or random groups</source>
        <translation>Oír el código, copiarlo y ver la puntuación: un texto, una lección Koch, un ejercicio o grupos aleatorios</translation>
    </message>
    <message>
        <source>Copy Practice</source>
        <translation>Práctica de copia</translation>
    </message>
    <message>
        <source>&amp;Instant Recognition...</source>
        <translation>&amp;Reconocimiento instantáneo...</translation>
    </message>
    <message>
        <source>Hear one character or word at a time and answer as fast as you know it</source>
        <translation>Oír un carácter o una palabra cada vez y responder en cuanto lo reconozca</translation>
    </message>
    <message>
        <source>Instant Recognition</source>
        <translation>Reconocimiento instantáneo</translation>
    </message>
    <message>
        <source>&amp;Statistics...</source>
        <translation>&amp;Estadísticas...</translation>
    </message>
    <message>
        <source>Your progress: accuracy over time, each character, confusions and minutes practised</source>
        <translation>Su progreso: precisión en el tiempo, cada carácter, confusiones y minutos practicados</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>&amp;About Quillon...</source>
        <translation>&amp;Acerca de Quillon...</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright</source>
        <translation>Mostrar la información del programa, la versión y el copyright</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Export &amp;Drill Audio...</source>
        <translation>Exportar audio de &amp;ejercicio...</translation>
    </message>
    <message>
        <source>Write each item&apos;s code, its spoken answer and its code again to a sound file</source>
        <translation>Escribir para cada elemento su código, la respuesta hablada y el código otra vez en un archivo de sonido</translation>
    </message>
    <message>
        <source>Export Drill Audio</source>
        <translation>Exportar audio de ejercicio</translation>
    </message>
    <message>
        <source>Se&amp;nd Practice...</source>
        <translation>Práctica de &amp;manipulación...</translation>
    </message>
    <message>
        <source>Send a text on a key or paddles, see it decoded and learn how good your fist is</source>
        <translation>Transmitir un texto con manipulador o paletas, verlo descodificado y saber qué tan buena es su mano</translation>
    </message>
    <message>
        <source>Send Practice</source>
        <translation>Práctica de manipulación</translation>
    </message>
    <message>
        <source>Print the active document</source>
        <translation>Imprimir el documento activo</translation>
    </message>
    <message>
        <source>&amp;Receive...</source>
        <translation>Re&amp;cepción...</translation>
    </message>
    <message>
        <source>Decode Morse code from the sound input, the tutor&apos;s own output or a file</source>
        <translation>Decodificar morse de la entrada de sonido, de la salida del propio programa o de un archivo</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Recepción</translation>
    </message>
    <message>
        <source>Call Sign &amp;Test...</source>
        <translation>Prueba de &amp;indicativos...</translation>
    </message>
    <message>
        <source>Copy call signs one at a time at a speed that climbs with each one right</source>
        <translation>Copiar indicativos uno a uno, a una velocidad que sube con cada acierto</translation>
    </message>
    <message>
        <source>Call Sign Test</source>
        <translation>Prueba de indicativos</translation>
    </message>
    <message>
        <source>Pile-&amp;up...</source>
        <translation>Pile-&amp;up...</translation>
    </message>
    <message>
        <source>Work a pile-up of callers in a contest or a first contact, and see your score</source>
        <translation>Trabajar un pile-up de llamadas en un concurso o un primer contacto, y ver su puntuación</translation>
    </message>
    <message>
        <source>Pile-up</source>
        <translation>Pile-up</translation>
    </message>
</context>
<context>
    <name>CPileupStatsTab</name>
    <message>
        <source>The pile-up runs and the most points</source>
        <translation>Las sesiones de pile-up y la mayor puntuación</translation>
    </message>
    <message>
        <source>Your best pile-up runs</source>
        <translation>Sus mejores sesiones de pile-up</translation>
    </message>
    <message>
        <source>No pile-up runs yet. Each ended Pile-up run is kept here.</source>
        <translation>Aún no hay sesiones de pile-up. Cada sesión terminada se guarda aquí.</translation>
    </message>
    <message>
        <source>1 pile-up run</source>
        <translation>1 sesión de pile-up</translation>
    </message>
    <message>
        <source>%1 pile-up runs</source>
        <translation>%1 sesiones de pile-up</translation>
    </message>
    <message>
        <source>%1, %2 minutes on the air. Most points in a run: %3.</source>
        <translation>%1, %2 minutos en el aire. Mayor puntuación de una sesión: %3.</translation>
    </message>
</context>
<context>
    <name>CPileupTopTen</name>
    <message>
        <source>Place</source>
        <translation>Puesto</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Puntos</translation>
    </message>
    <message>
        <source>Verified of claimed</source>
        <translation>Verificados de declarados</translation>
    </message>
    <message>
        <source>Rate an hour</source>
        <translation>Ritmo por hora</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Actividad</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>WPX</source>
        <translation>WPX</translation>
    </message>
    <message>
        <source>CQ WW</source>
        <translation>CQ WW</translation>
    </message>
    <message>
        <source>Sprint</source>
        <translation>Sprint</translation>
    </message>
    <message>
        <source>Single caller</source>
        <translation>Una sola llamada</translation>
    </message>
    <message>
        <source>Plain contact</source>
        <translation>Contacto sencillo</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
</context>
<context>
    <name>CPileupWindow</name>
    <message>
        <source>F1 CQ</source>
        <translation>F1 CQ</translation>
    </message>
    <message>
        <source>Call CQ</source>
        <translation>Llamar CQ</translation>
    </message>
    <message>
        <source>F2 Exch</source>
        <translation>F2 Intercambio</translation>
    </message>
    <message>
        <source>Send his call and the exchange</source>
        <translation>Enviar su indicativo y el intercambio</translation>
    </message>
    <message>
        <source>F3 TU</source>
        <translation>F3 TU</translation>
    </message>
    <message>
        <source>Send TU and log the contact</source>
        <translation>Enviar TU y registrar el contacto</translation>
    </message>
    <message>
        <source>F4 My call</source>
        <translation>F4 Mi indicativo</translation>
    </message>
    <message>
        <source>Send my call</source>
        <translation>Enviar mi indicativo</translation>
    </message>
    <message>
        <source>F5 His call</source>
        <translation>F5 Su indicativo</translation>
    </message>
    <message>
        <source>Send his call</source>
        <translation>Enviar su indicativo</translation>
    </message>
    <message>
        <source>F8 AGN</source>
        <translation>F8 AGN</translation>
    </message>
    <message>
        <source>Ask for a repeat</source>
        <translation>Pedir una repetición</translation>
    </message>
    <message>
        <source>Ins Call+Exch</source>
        <translation>Insert Indicativo+Intercambio</translation>
    </message>
    <message>
        <source>+ TU and log</source>
        <translation>+ TU y registrar</translation>
    </message>
    <message>
        <source>Pile-up</source>
        <translation>Pile-up</translation>
    </message>
    <message>
        <source>%1 The keyboard still keys.</source>
        <translation>%1 El teclado sigue manipulando.</translation>
    </message>
    <message>
        <source>The sound output cannot be opened: %1</source>
        <translation>La salida de sonido no se puede abrir: %1</translation>
    </message>
    <message>
        <source>Station and band</source>
        <translation>Estación y banda</translation>
    </message>
    <message>
        <source>My call sign</source>
        <translation>Mi indicativo</translation>
    </message>
    <message>
        <source>My &amp;call:</source>
        <translation>Mi i&amp;ndicativo:</translation>
    </message>
    <message>
        <source> wpm</source>
        <translation> ppm</translation>
    </message>
    <message>
        <source>My speed</source>
        <translation>Mi velocidad</translation>
    </message>
    <message>
        <source>&amp;Speed:</source>
        <translation>&amp;Velocidad:</translation>
    </message>
    <message>
        <source>WPX (report and serial number)</source>
        <translation>WPX (informe y número de serie)</translation>
    </message>
    <message>
        <source>CQ WW (report and zone)</source>
        <translation>CQ WW (informe y zona)</translation>
    </message>
    <message>
        <source>Sprint (serial number and name)</source>
        <translation>Sprint (número de serie y nombre)</translation>
    </message>
    <message>
        <source>Single caller, slow</source>
        <translation>Una sola llamada, lenta</translation>
    </message>
    <message>
        <source>Plain contact</source>
        <translation>Contacto sencillo</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>&amp;Mode:</source>
        <translation>&amp;Formato:</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Actividad</translation>
    </message>
    <message>
        <source>&amp;Activity:</source>
        <translation>&amp;Actividad:</translation>
    </message>
    <message>
        <source> min</source>
        <translation> min</translation>
    </message>
    <message>
        <source>Length of the run</source>
        <translation>Duración de la sesión</translation>
    </message>
    <message>
        <source>Le&amp;ngth:</source>
        <translation>&amp;Duración:</translation>
    </message>
    <message>
        <source>As on the Band page</source>
        <translation>Como en la página Banda</translation>
    </message>
    <message>
        <source>Band conditions</source>
        <translation>Condiciones de banda</translation>
    </message>
    <message>
        <source>&amp;Band:</source>
        <translation>&amp;Banda:</translation>
    </message>
    <message>
        <source>Keys and function keys</source>
        <translation>Manipulador y teclas de función</translation>
    </message>
    <message>
        <source>Function keys only</source>
        <translation>Solo teclas de función</translation>
    </message>
    <message>
        <source>Key from</source>
        <translation>Manipular con</translation>
    </message>
    <message>
        <source>Keys: the paddles on the Ctrl keys or [ and ], the key picture as a straight key, and the Key page&apos;s MIDI or serial input</source>
        <translation>Manipulador: las paletas en las teclas Ctrl o [ y ], la imagen del manipulador como manipulador vertical, y la entrada MIDI o serie de la página Manipulador</translation>
    </message>
    <message>
        <source>&amp;Key from:</source>
        <translation>&amp;Manipular con:</translation>
    </message>
    <message>
        <source>S&amp;tart</source>
        <translation>&amp;Iniciar</translation>
    </message>
    <message>
        <source>Start the run</source>
        <translation>Iniciar la sesión</translation>
    </message>
    <message>
        <source>St&amp;op</source>
        <translation>De&amp;tener</translation>
    </message>
    <message>
        <source>Stop the run</source>
        <translation>Detener la sesión</translation>
    </message>
    <message>
        <source>Time of the run</source>
        <translation>Tiempo de la sesión</translation>
    </message>
    <message>
        <source>Sound problem</source>
        <translation>Problema de sonido</translation>
    </message>
    <message>
        <source>Operating</source>
        <translation>Operación</translation>
    </message>
    <message>
        <source>His call</source>
        <translation>Su indicativo</translation>
    </message>
    <message>
        <source>His exchange</source>
        <translation>Su intercambio</translation>
    </message>
    <message>
        <source>Ca&amp;ll:</source>
        <translation>Indi&amp;cativo:</translation>
    </message>
    <message>
        <source>E&amp;xchange:</source>
        <translation>Inte&amp;rcambio:</translation>
    </message>
    <message>
        <source>What you keyed</source>
        <translation>Lo que ha manipulado</translation>
    </message>
    <message>
        <source>Key problem</source>
        <translation>Problema del manipulador</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Manipulador</translation>
    </message>
    <message>
        <source>Press the mouse button on the key, or Space while it has the focus, to key</source>
        <translation>Pulse el botón del ratón sobre el manipulador, o Espacio mientras tenga el foco, para manipular</translation>
    </message>
    <message>
        <source>Log and score</source>
        <translation>Registro y puntuación</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Indicativo</translation>
    </message>
    <message>
        <source>Exchange</source>
        <translation>Intercambio</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Log of the contacts</source>
        <translation>Registro de los contactos</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Puntuación</translation>
    </message>
    <message>
        <source>Rate over the run</source>
        <translation>Ritmo durante la sesión</translation>
    </message>
    <message>
        <source>Your best pile-up runs</source>
        <translation>Sus mejores sesiones de pile-up</translation>
    </message>
    <message>
        <source>Your best r&amp;uns:</source>
        <translation>Sus mejores se&amp;siones:</translation>
    </message>
    <message>
        <source>Save Scr&amp;ipt...</source>
        <translation>&amp;Guardar el guion...</translation>
    </message>
    <message>
        <source>Save the run as a script that plays it again</source>
        <translation>Guardar la sesión como un guion que la reproduce de nuevo</translation>
    </message>
    <message>
        <source>Save the Run&apos;s Script</source>
        <translation>Guardar el guion de la sesión</translation>
    </message>
    <message>
        <source>Pile-up scripts (*.txt);;All files (*)</source>
        <translation>Guiones de pile-up (*.txt);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>The script %1 could not be saved: %2</source>
        <translation>El guion %1 no se pudo guardar: %2</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>logged</source>
        <translation>registrado</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>correcto</translation>
    </message>
    <message>
        <source>wrong call</source>
        <translation>indicativo erróneo</translation>
    </message>
    <message>
        <source>wrong exchange</source>
        <translation>intercambio erróneo</translation>
    </message>
    <message>
        <source>not in the caller&apos;s log</source>
        <translation>no está en el registro del corresponsal</translation>
    </message>
    <message>
        <source>duplicate</source>
        <translation>duplicado</translation>
    </message>
    <message>
        <source>wrong call: %1</source>
        <translation>indicativo erróneo: %1</translation>
    </message>
    <message>
        <source>wrong exchange: %1</source>
        <translation>intercambio erróneo: %1</translation>
    </message>
    <message>
        <source>Claimed: %1</source>
        <translation>Declarados: %1</translation>
    </message>
    <message>
        <source>Verified: %1</source>
        <translation>Verificados: %1</translation>
    </message>
    <message>
        <source>Points: %1</source>
        <translation>Puntos: %1</translation>
    </message>
    <message>
        <source>Rate: %1 an hour</source>
        <translation>Ritmo: %1 por hora</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>The run could not be kept in the practice history.</source>
        <translation>La sesión no se pudo guardar en el historial de práctica.</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minutos</translation>
    </message>
    <message>
        <source>Contacts an hour</source>
        <translation>Contactos por hora</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Ritmo</translation>
    </message>
    <message>
        <source>Not started</source>
        <translation>No iniciada</translation>
    </message>
    <message>
        <source>Ended at %1</source>
        <translation>Terminada en %1</translation>
    </message>
    <message>
        <source>The sidetone cannot be heard (%1); keying goes on without it.</source>
        <translation>El tono local no se puede oír (%1); la manipulación sigue sin él.</translation>
    </message>
    <message>
        <source>Sent: %1</source>
        <translation>Enviado: %1</translation>
    </message>
</context>
<context>
    <name>CPracticeCommands</name>
    <message>
        <source>Please select some characters to use in the generation.</source>
        <translation>Elija algunos caracteres para el texto aleatorio.</translation>
    </message>
</context>
<context>
    <name>CPracticeDialog</name>
    <message>
        <source>Copy Practice</source>
        <translation>Práctica de copia</translation>
    </message>
    <message>
        <source>&amp;Source:</source>
        <translation>&amp;Fuente:</translation>
    </message>
    <message>
        <source>&amp;Hear the new character</source>
        <translation>&amp;Oír el carácter nuevo</translation>
    </message>
    <message>
        <source>&amp;Lesson:</source>
        <translation>&amp;Lección:</translation>
    </message>
    <message>
        <source>Characters:</source>
        <translation>Caracteres:</translation>
    </message>
    <message>
        <source>Drilled most:</source>
        <translation>Los más practicados:</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minutos</translation>
    </message>
    <message>
        <source>groups</source>
        <translation>grupos</translation>
    </message>
    <message>
        <source>Le&amp;ngth:</source>
        <translation>Lon&amp;gitud:</translation>
    </message>
    <message>
        <source>&amp;Character speed (wpm):</source>
        <translation>Velocidad de los &amp;caracteres (ppm):</translation>
    </message>
    <message>
        <source>&amp;Effective speed (wpm):</source>
        <translation>Velocidad &amp;efectiva (ppm):</translation>
    </message>
    <message>
        <source>S&amp;tart</source>
        <translation>&amp;Iniciar</translation>
    </message>
    <message>
        <source>Type what you hear:</source>
        <translation>Escriba lo que oye:</translation>
    </message>
    <message>
        <source>&amp;Finish</source>
        <translation>&amp;Terminar</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>&amp;Detener</translation>
    </message>
    <message>
        <source>&amp;Hear the run again</source>
        <translation>&amp;Oír la serie otra vez</translation>
    </message>
    <message>
        <source>Hear the run again</source>
        <translation>Oír la serie otra vez</translation>
    </message>
    <message>
        <source>Hear the &amp;missed characters</source>
        <translation>Oír los caracteres &amp;perdidos</translation>
    </message>
    <message>
        <source>Hear the missed characters</source>
        <translation>Oír los caracteres perdidos</translation>
    </message>
    <message>
        <source>&amp;Another run</source>
        <translation>&amp;Otra serie</translation>
    </message>
    <message>
        <source>Select the characters to practise on the form first.</source>
        <translation>Elija primero en la ventana principal los caracteres que practicar.</translation>
    </message>
    <message>
        <source>There is no text to practise.</source>
        <translation>No hay texto que practicar.</translation>
    </message>
    <message>
        <source>Copy as you hear. Once the code has ended, the run waits while you type.</source>
        <translation>Copie mientras oye. Cuando termina el código, la serie espera mientras escribe.</translation>
    </message>
    <message>
        <source>Scoring the copy...</source>
        <translation>Puntuando la copia...</translation>
    </message>
    <message>
        <source>Not scored: each of the text and the copy may have at most %1 characters (blanks not counted).</source>
        <translation>Sin puntuar: el texto y la copia pueden tener cada uno como máximo %1 caracteres (sin contar los espacios).</translation>
    </message>
    <message>
        <source>The run could not be kept in the practice history: %1</source>
        <translation>No se pudo guardar la serie en el historial de práctica: %1</translation>
    </message>
    <message>
        <source>Accuracy: %1</source>
        <translation>Precisión: %1</translation>
    </message>
    <message>
        <source>Sent %1, correct %2, substituted %3, dropped %4, inserted %5</source>
        <translation>Enviados %1, correctos %2, sustituidos %3, omitidos %4, añadidos %5</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Enviado</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copiado</translation>
    </message>
    <message>
        <source>%1 copied as %2: %3</source>
        <translation>%1 copiado como %2: %3</translation>
    </message>
    <message>
        <source>No confusions.</source>
        <translation>Sin confusiones.</translation>
    </message>
    <message>
        <source>Confusions: </source>
        <translation>Confusiones: </translation>
    </message>
    <message>
        <source>&amp;Next lesson (%1)</source>
        <translation>&amp;Siguiente lección (%1)</translation>
    </message>
    <message>
        <source>T&amp;ry again</source>
        <translation>&amp;Reintentar</translation>
    </message>
    <message>
        <source>Letters, in common words</source>
        <translation>Letras, en palabras comunes</translation>
    </message>
    <message>
        <source>The form&apos;s text box is empty: put the text to practise there.</source>
        <translation>El cuadro de texto de la ventana principal está vacío: ponga allí el texto que practicar.</translation>
    </message>
    <message>
        <source>No characters are selected on the form: select the ones to practise there.</source>
        <translation>No hay caracteres elegidos en la ventana principal: elija allí los que practicar.</translation>
    </message>
    <message>
        <source>Above the character speed: the run plays at %1 wpm.</source>
        <translation>Por encima de la velocidad de los caracteres: la serie suena a %1 ppm.</translation>
    </message>
    <message>
        <source>The run waits for the end of the word. Type a blank after it, or Finish.</source>
        <translation>La serie espera el final de la palabra. Escriba un espacio después, o Terminar.</translation>
    </message>
    <message numerus="yes">
        <source>The run ends in %n s unless you type on; Finish ends it now.</source>
        <translation>
            <numerusform>La serie termina en %n s si no sigue escribiendo; Terminar la termina ahora.</numerusform>
            <numerusform>La serie termina en %n s si no sigue escribiendo; Terminar la termina ahora.</numerusform>
        </translation>
    </message>
    <message>
        <source>A run is going on. Score it as far as it went, or discard it?</source>
        <translation>Hay una serie en curso. ¿Puntuarla hasta donde llegó o descartarla?</translation>
    </message>
    <message>
        <source>&amp;Score the run</source>
        <translation>&amp;Puntuar la serie</translation>
    </message>
    <message>
        <source>Score the run</source>
        <translation>Puntuar la serie</translation>
    </message>
    <message>
        <source>&amp;Discard the run</source>
        <translation>&amp;Descartar la serie</translation>
    </message>
    <message>
        <source>Discard the run</source>
        <translation>Descartar la serie</translation>
    </message>
    <message>
        <source>&amp;Go on copying</source>
        <translation>&amp;Seguir copiando</translation>
    </message>
    <message>
        <source>Go on copying</source>
        <translation>Seguir copiando</translation>
    </message>
    <message>
        <source>A lesson is passed with %1 % or more over at least %2 characters.</source>
        <translation>Una lección se aprueba con un %1 % o más en al menos %2 caracteres.</translation>
    </message>
    <message numerus="yes">
        <source>This run of %n characters passed.</source>
        <translation>
            <numerusform>Esta serie de %n carácter está aprobada.</numerusform>
            <numerusform>Esta serie de %n caracteres está aprobada.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This run of %n characters is too short to pass.</source>
        <translation>
            <numerusform>Esta serie de %n carácter es demasiado corta para aprobar.</numerusform>
            <numerusform>Esta serie de %n caracteres es demasiado corta para aprobar.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This run of %n characters is below the pass mark.</source>
        <translation>
            <numerusform>Esta serie de %n carácter está por debajo del aprobado.</numerusform>
            <numerusform>Esta serie de %n caracteres está por debajo del aprobado.</numerusform>
        </translation>
    </message>
    <message>
        <source>Text box</source>
        <translation>Cuadro de texto</translation>
    </message>
    <message>
        <source>Koch lesson</source>
        <translation>Lección Koch</translation>
    </message>
    <message>
        <source>Drill</source>
        <translation>Ejercicio dirigido</translation>
    </message>
    <message>
        <source>Random groups</source>
        <translation>Grupos aleatorios</translation>
    </message>
    <message>
        <source>Call signs</source>
        <translation>Indicativos</translation>
    </message>
    <message>
        <source>Common words</source>
        <translation>Palabras comunes</translation>
    </message>
</context>
<context>
    <name>CPropPageBand</name>
    <message>
        <source>Please enter a whole number between 0 and %1 (0 for a fresh draw each time).</source>
        <translation>Introduzca un número entero entre 0 y %1 (0 para un sorteo nuevo cada vez).</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Limpia</translation>
    </message>
    <message>
        <source>Quiet band</source>
        <translation>Banda tranquila</translation>
    </message>
    <message>
        <source>Noisy band</source>
        <translation>Banda ruidosa</translation>
    </message>
    <message>
        <source>Contest</source>
        <translation>Concurso</translation>
    </message>
    <message>
        <source>Mobile with fading</source>
        <translation>Móvil con desvanecimiento</translation>
    </message>
    <message>
        <source>Band</source>
        <translation>Banda</translation>
    </message>
    <message>
        <source>Conditions:</source>
        <translation>Condiciones:</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizada</translation>
    </message>
    <message>
        <source>Signal to noise (dB):</source>
        <translation>Señal/ruido (dB):</translation>
    </message>
    <message>
        <source>-10 to 30 dB, in the bandwidth below</source>
        <translation>de -10 a 30 dB, en el ancho de banda de abajo</translation>
    </message>
    <message>
        <source>In a bandwidth (Hz):</source>
        <translation>Ancho de banda (Hz):</translation>
    </message>
    <message>
        <source>100 to 3000 Hz</source>
        <translation>de 100 a 3000 Hz</translation>
    </message>
    <message>
        <source>Receiver filter (Hz):</source>
        <translation>Filtro del receptor (Hz):</translation>
    </message>
    <message>
        <source>A filter of this width around the tone, 100 to 3000 Hz; 0 for none</source>
        <translation>Un filtro de este ancho alrededor del tono, de 100 a 3000 Hz; 0 para ninguno</translation>
    </message>
    <message>
        <source>Other stations:</source>
        <translation>Otras estaciones:</translation>
    </message>
    <message>
        <source>0 to 5 stations beside the one to copy</source>
        <translation>de 0 a 5 estaciones además de la que copiar</translation>
    </message>
    <message>
        <source>Pitch drift (Hz):</source>
        <translation>Deriva del tono (Hz):</translation>
    </message>
    <message>
        <source>0 to 50 Hz</source>
        <translation>de 0 a 50 Hz</translation>
    </message>
    <message>
        <source>Uneven sending (%):</source>
        <translation>Mano irregular (%):</translation>
    </message>
    <message>
        <source>0 to 40 % spread of element and gap lengths</source>
        <translation>de 0 a 40 % de dispersión de las duraciones de elementos y espacios</translation>
    </message>
    <message>
        <source>Fading:</source>
        <translation>Desvanecimiento:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Slow and deep</source>
        <translation>Lento y profundo</translation>
    </message>
    <message>
        <source>Fast and shallow</source>
        <translation>Rápido y leve</translation>
    </message>
    <message>
        <source>Static crashes</source>
        <translation>Estáticos (QRN)</translation>
    </message>
    <message>
        <source>Seed:</source>
        <translation>Semilla:</translation>
    </message>
    <message>
        <source>The same seed gives the same sound every time; 0 for a fresh draw each time</source>
        <translation>La misma semilla da el mismo sonido cada vez; 0 para un sorteo nuevo cada vez</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation>Valores predeterminados</translation>
    </message>
</context>
<context>
    <name>CPropPageKey</name>
    <message>
        <source>Straight key</source>
        <translation>Manipulador vertical</translation>
    </message>
    <message>
        <source>Iambic A</source>
        <translation>Yámbico A</translation>
    </message>
    <message>
        <source>Iambic B</source>
        <translation>Yámbico B</translation>
    </message>
    <message>
        <source>Ultimatic</source>
        <translation>Ultimatic</translation>
    </message>
    <message>
        <source>Bug</source>
        <translation>Bug</translation>
    </message>
    <message>
        <source>The key sounds while it is down; the hand makes the timing</source>
        <translation>El manipulador suena mientras está pulsado; la mano marca los tiempos</translation>
    </message>
    <message>
        <source>Squeezing both paddles alternates dits and dahs; releasing ends the element being sent</source>
        <translation>Apretar las dos paletas alterna puntos y rayas; soltar termina el elemento en curso</translation>
    </message>
    <message>
        <source>As iambic A, and releasing a squeeze during an element adds the opposite element</source>
        <translation>Como yámbico A, y soltar durante un elemento añade el elemento contrario</translation>
    </message>
    <message>
        <source>While both paddles are held, the last one pressed wins</source>
        <translation>Mientras se sujetan las dos paletas, gana la última pulsada</translation>
    </message>
    <message>
        <source>The dit paddle sends dits by itself; dahs are keyed by hand</source>
        <translation>La paleta de puntos envía los puntos sola; las rayas se hacen a mano</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Manipulador</translation>
    </message>
    <message>
        <source>Key or paddles on</source>
        <translation>Manipulador o paletas en</translation>
    </message>
    <message>
        <source>&amp;Keyboard</source>
        <translation>&amp;Teclado</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Teclado</translation>
    </message>
    <message>
        <source>Space or Enter as a straight key, Left and Right Ctrl or [ and ] as paddles, while Send Practice has the focus</source>
        <translation>Espacio o Intro como manipulador vertical, Ctrl izquierda y derecha o [ y ] como paletas, mientras Práctica de manipulación tiene el foco</translation>
    </message>
    <message>
        <source>MIDI &amp;adapter</source>
        <translation>Adaptador M&amp;IDI</translation>
    </message>
    <message>
        <source>MIDI adapter</source>
        <translation>Adaptador MIDI</translation>
    </message>
    <message>
        <source>A USB keyer adapter that sends MIDI notes, through the ALSA sequencer</source>
        <translation>Un adaptador USB de manipulador que envía notas MIDI, a través del secuenciador ALSA</translation>
    </message>
    <message>
        <source>&amp;Serial port</source>
        <translation>Puerto &amp;serie</translation>
    </message>
    <message>
        <source>Serial port</source>
        <translation>Puerto serie</translation>
    </message>
    <message>
        <source>Paddles on DSR (dit) and CTS (dah), or a straight key on DSR</source>
        <translation>Paletas en DSR (punto) y CTS (raya), o un manipulador vertical en DSR</translation>
    </message>
    <message>
        <source>MIDI port</source>
        <translation>Puerto MIDI</translation>
    </message>
    <message>
        <source>MIDI &amp;port:</source>
        <translation>&amp;Puerto MIDI:</translation>
    </message>
    <message>
        <source>Serial device</source>
        <translation>Dispositivo serie</translation>
    </message>
    <message>
        <source>Serial &amp;device:</source>
        <translation>&amp;Dispositivo serie:</translation>
    </message>
    <message>
        <source>Re&amp;fresh</source>
        <translation>Actuali&amp;zar</translation>
    </message>
    <message>
        <source>Refresh the lists of ports</source>
        <translation>Actualizar las listas de puertos</translation>
    </message>
    <message>
        <source>Lists the ports again, after an adapter was plugged in</source>
        <translation>Vuelve a listar los puertos tras conectar un adaptador</translation>
    </message>
    <message>
        <source>S&amp;wap the paddles (dit on the right)</source>
        <translation>Inter&amp;cambiar las paletas (punto a la derecha)</translation>
    </message>
    <message>
        <source>Swap the paddles</source>
        <translation>Intercambiar las paletas</translation>
    </message>
    <message>
        <source>Keyer mode</source>
        <translation>Modo del manipulador</translation>
    </message>
    <message>
        <source>Keyer m&amp;ode:</source>
        <translation>&amp;Modo:</translation>
    </message>
    <message>
        <source>Weight in percent</source>
        <translation>Peso en porcentaje</translation>
    </message>
    <message>
        <source>The share of a dit and its gap that sounds: 50 is even, more is heavier; 25 to 75</source>
        <translation>La parte de un punto y su espacio que suena: 50 es equilibrado, más es más pesado; de 25 a 75</translation>
    </message>
    <message>
        <source>W&amp;eight (%):</source>
        <translation>P&amp;eso (%):</translation>
    </message>
    <message>
        <source>Dah to dit ratio</source>
        <translation>Relación raya a punto</translation>
    </message>
    <message>
        <source>How many dits long a dah is: 3.0 is standard; 2.0 to 4.5</source>
        <translation>Cuántos puntos dura una raya: 3.0 es la norma; de 2.0 a 4.5</translation>
    </message>
    <message>
        <source>Dah:dit &amp;ratio:</source>
        <translation>&amp;Relación raya:punto:</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation>Valores predeterminados</translation>
    </message>
    <message>
        <source>Reset the keyer to its defaults</source>
        <translation>Devolver el manipulador a sus valores predeterminados</translation>
    </message>
    <message>
        <source>%1 (not found)</source>
        <translation>%1 (no encontrado)</translation>
    </message>
    <message>
        <source>(none found)</source>
        <translation>(ninguno encontrado)</translation>
    </message>
    <message>
        <source>Please enter a number between %1 and %2.</source>
        <translation>Introduzca un número entre %1 y %2.</translation>
    </message>
</context>
<context>
    <name>CPropPageSound</name>
    <message>
        <source>Sound</source>
        <translation>Sonido</translation>
    </message>
    <message>
        <source>Timing:</source>
        <translation>Tiempos:</translation>
    </message>
    <message>
        <source>Tutor</source>
        <translation>Tutor</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Estándar</translation>
    </message>
    <message>
        <source>The tutor&apos;s own spacing: two dots between the characters of a word, Farnsworth as extra dots</source>
        <translation>El espaciado propio del tutor: dos puntos entre los caracteres de una palabra, Farnsworth como puntos adicionales</translation>
    </message>
    <message>
        <source>International timing: PARIS of 50 units, letter gaps of 3 and word gaps of 7, Farnsworth by the ARRL formula</source>
        <translation>Tiempos internacionales: PARIS de 50 unidades, espacios de 3 entre letras y de 7 entre palabras, Farnsworth según la fórmula de la ARRL</translation>
    </message>
    <message>
        <source>Effective WPM:</source>
        <translation>ppm efectivas:</translation>
    </message>
    <message>
        <source>Standard timing: the overall speed, with the characters at the form&apos;s speed; 0 for the same speed</source>
        <translation>Tiempos estándar: la velocidad global, con los caracteres a la velocidad de la ventana principal; 0 para la misma velocidad</translation>
    </message>
    <message>
        <source>Shaped keying (no clicks)</source>
        <translation>Manipulación suavizada (sin clics)</translation>
    </message>
    <message>
        <source>Rise and fall (ms):</source>
        <translation>Subida y bajada (ms):</translation>
    </message>
    <message>
        <source>Lead-in silence (ms):</source>
        <translation>Silencio inicial (ms):</translation>
    </message>
    <message>
        <source>Silence before the first element, so that a headset that wakes on sound hears the first dot</source>
        <translation>Silencio antes del primer elemento, para que unos auriculares que despiertan con el sonido oigan el primer punto</translation>
    </message>
    <message>
        <source>Record Session records:</source>
        <translation>Grabar la sesión graba:</translation>
    </message>
    <message>
        <source>The default input</source>
        <translation>La entrada predeterminada</translation>
    </message>
    <message>
        <source>The tutor&apos;s own sound</source>
        <translation>El sonido propio del tutor</translation>
    </message>
    <message>
        <source>Don&apos;t ask where session recordings go</source>
        <translation>No preguntar dónde se guardan las grabaciones</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation>Valores predeterminados</translation>
    </message>
</context>
<context>
    <name>CPropPageSpeech</name>
    <message>
        <source>Speech</source>
        <translation>Voz</translation>
    </message>
    <message>
        <source>All uints measured in milli seconds</source>
        <translation>Todos los valores en milisegundos</translation>
    </message>
    <message>
        <source>Delay speach after code by :</source>
        <translation>Retrasar la voz tras el código en:</translation>
    </message>
    <message>
        <source>Actors</source>
        <translation>Voces</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation>Valores predeterminados</translation>
    </message>
    <message>
        <source>%1 (espeak-ng %2)</source>
        <translation>%1 (espeak-ng %2)</translation>
    </message>
    <message>
        <source>US man</source>
        <translation>Hombre US</translation>
    </message>
    <message>
        <source>American man</source>
        <translation>Hombre estadounidense</translation>
    </message>
    <message>
        <source>UK man</source>
        <translation>Hombre UK</translation>
    </message>
    <message>
        <source>British man</source>
        <translation>Hombre británico</translation>
    </message>
    <message>
        <source>Scottish</source>
        <translation>Escocés</translation>
    </message>
    <message>
        <source>Scottish man</source>
        <translation>Hombre escocés</translation>
    </message>
    <message>
        <source>Caribbean</source>
        <translation>Caribeño</translation>
    </message>
    <message>
        <source>Caribbean man</source>
        <translation>Hombre caribeño</translation>
    </message>
    <message>
        <source>US woman</source>
        <translation>Mujer US</translation>
    </message>
    <message>
        <source>American woman</source>
        <translation>Mujer estadounidense</translation>
    </message>
    <message>
        <source>UK woman</source>
        <translation>Mujer UK</translation>
    </message>
    <message>
        <source>British woman</source>
        <translation>Mujer británica</translation>
    </message>
    <message>
        <source>Robot</source>
        <translation>Robot</translation>
    </message>
    <message>
        <source>Whisper</source>
        <translation>Susurro</translation>
    </message>
    <message>
        <source>Lancashire</source>
        <translation>Lancashire</translation>
    </message>
    <message>
        <source>Lancashire man, deep</source>
        <translation>Hombre de Lancashire, grave</translation>
    </message>
</context>
<context>
    <name>CPropPageSpeed</name>
    <message>
        <source>Speed</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>All uints measured in milli seconds</source>
        <translation>Todos los valores en milisegundos</translation>
    </message>
    <message>
        <source>Dit Speed:</source>
        <translation>Punto:</translation>
    </message>
    <message>
        <source>Dah Speed:</source>
        <translation>Raya:</translation>
    </message>
    <message>
        <source>Char to Char:</source>
        <translation>Entre caracteres:</translation>
    </message>
    <message>
        <source>Next Word:</source>
        <translation>Entre palabras:</translation>
    </message>
    <message>
        <source>Tone MHz:</source>
        <translation>Tono (Hz):</translation>
    </message>
    <message>
        <source>Words per min:</source>
        <translation>Palabras/min:</translation>
    </message>
    <message>
        <source>Fransworth 5 WPM</source>
        <translation>Farnsworth 5 ppm</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation>Valores predeterminados</translation>
    </message>
</context>
<context>
    <name>CPropertyPage</name>
    <message>
        <source>0 for no filter</source>
        <translation>0 para ningún filtro</translation>
    </message>
    <message>
        <source>0 for none</source>
        <translation>0 para ninguno</translation>
    </message>
    <message>
        <source>0 for an even hand</source>
        <translation>0 para una mano regular</translation>
    </message>
    <message>
        <source>0 for the character speed</source>
        <translation>0 para la velocidad de los caracteres</translation>
    </message>
</context>
<context>
    <name>CQuillonApp</name>
    <message>
        <source>The settings file &quot;%1&quot; is not a regular file: Quillon starts with the default settings and keeps no changes this time.</source>
        <translation>El archivo de configuración «%1» no es un archivo normal: Quillon arranca con la configuración predeterminada y esta vez no guarda ningún cambio.</translation>
    </message>
</context>
<context>
    <name>CQuillonDoc</name>
    <message>
        <source>Save Changes?</source>
        <translation>¿Guardar los cambios?</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sin título</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>¿Guardar los cambios en %1?</translation>
    </message>
    <message>
        <source>Morse Code Configuration</source>
        <translation>Configuración del código Morse</translation>
    </message>
    <message>
        <source>All code files (*.code)</source>
        <translation>Todos los archivos de código (*.code)</translation>
    </message>
    <message>
        <source>Morse Code Files (*.code)</source>
        <translation>Archivos de código Morse (*.code)</translation>
    </message>
</context>
<context>
    <name>CQuillonView</name>
    <message>
        <source>There are no MIDI output devices.</source>
        <translation>No hay dispositivos de salida MIDI.</translation>
    </message>
</context>
<context>
    <name>CReceiveWindow</name>
    <message>
        <source>Sound input</source>
        <translation>Entrada de sonido</translation>
    </message>
    <message>
        <source>The tutor&apos;s own output</source>
        <translation>Salida del propio programa</translation>
    </message>
    <message>
        <source>A sound file</source>
        <translation>Un archivo de sonido</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Recepción</translation>
    </message>
    <message>
        <source>Text heard</source>
        <translation>Texto oído</translation>
    </message>
    <message>
        <source>&amp;Text heard:</source>
        <translation>&amp;Texto oído:</translation>
    </message>
    <message>
        <source>Notices</source>
        <translation>Avisos</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Iniciar</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Cl&amp;ear</source>
        <translation>&amp;Borrar</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Cl&amp;ose</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Listen to</source>
        <translation>Escuchar</translation>
    </message>
    <message>
        <source>&amp;Listen to:</source>
        <translation>&amp;Escuchar:</translation>
    </message>
    <message>
        <source>Sound file</source>
        <translation>Archivo de sonido</translation>
    </message>
    <message>
        <source>C&amp;hoose file...</source>
        <translation>E&amp;legir archivo...</translation>
    </message>
    <message>
        <source>Choose a sound file</source>
        <translation>Elegir un archivo de sonido</translation>
    </message>
    <message>
        <source>Decode the whole file &amp;at once</source>
        <translation>Decodificar todo el archivo de una &amp;vez</translation>
    </message>
    <message>
        <source>Decode the whole file at once</source>
        <translation>Decodificar todo el archivo de una vez</translation>
    </message>
    <message>
        <source>Read the file twice as fast as it can be, rather than as it plays</source>
        <translation>Leer el archivo dos veces tan rápido como se pueda, en lugar de al ritmo de la reproducción</translation>
    </message>
    <message>
        <source>&amp;File:</source>
        <translation>&amp;Archivo:</translation>
    </message>
    <message>
        <source>Pitch hint</source>
        <translation>Tono orientativo</translation>
    </message>
    <message>
        <source> Hz</source>
        <translation> Hz</translation>
    </message>
    <message>
        <source>Speed hint</source>
        <translation>Velocidad orientativa</translation>
    </message>
    <message>
        <source> wpm</source>
        <translation> ppm</translation>
    </message>
    <message>
        <source>&amp;Pitch:</source>
        <translation>To&amp;no:</translation>
    </message>
    <message>
        <source>Spee&amp;d:</source>
        <translation>Vel&amp;ocidad:</translation>
    </message>
    <message>
        <source>Pitch heard</source>
        <translation>Tono oído</translation>
    </message>
    <message>
        <source>Speed heard</source>
        <translation>Velocidad oída</translation>
    </message>
    <message>
        <source>Signal to noise ratio</source>
        <translation>Relación señal/ruido</translation>
    </message>
    <message>
        <source>Choose a Sound File</source>
        <translation>Elegir un archivo de sonido</translation>
    </message>
    <message>
        <source>Sound files (*.wav *.flac *.ogg *.oga *.mp3);;All files (*)</source>
        <translation>Archivos de sonido (*.wav *.flac *.ogg *.oga *.mp3);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>There is no sound input to listen to.</source>
        <translation>No hay ninguna entrada de sonido que escuchar.</translation>
    </message>
    <message>
        <source>The sound cannot be listened to: %1</source>
        <translation>No se puede escuchar el sonido: %1</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>No se puede leer %1: %2</translation>
    </message>
    <message>
        <source>%1 could not be read to its end: %2</source>
        <translation>No se pudo leer %1 hasta el final: %2</translation>
    </message>
    <message>
        <source>The sound server stopped the sound input: %1</source>
        <translation>El servidor de sonido detuvo la entrada de sonido: %1</translation>
    </message>
    <message>
        <source>Pitch: %1 Hz</source>
        <translation>Tono: %1 Hz</translation>
    </message>
    <message>
        <source>Pitch: not heard</source>
        <translation>Tono: no oído</translation>
    </message>
    <message>
        <source>Speed: %1 wpm</source>
        <translation>Velocidad: %1 ppm</translation>
    </message>
    <message>
        <source>Signal to noise: %1 dB in 3 kHz</source>
        <translation>Señal/ruido: %1 dB en 3 kHz</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>&amp;Detener</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
</context>
<context>
    <name>CRecognitionStatsTab</name>
    <message>
        <source>The latest recognition drill&apos;s figures</source>
        <translation>Las cifras del último ejercicio de reconocimiento</translation>
    </message>
    <message>
        <source>Character or word</source>
        <translation>Carácter o palabra</translation>
    </message>
    <message>
        <source>&amp;Character:</source>
        <translation>&amp;Carácter:</translation>
    </message>
    <message>
        <source>Median response time of each day</source>
        <translation>Tiempo de respuesta mediano de cada día</translation>
    </message>
    <message>
        <source>No recognition drills yet</source>
        <translation>Aún no hay ejercicios de reconocimiento</translation>
    </message>
    <message>
        <source>1 recognition drill</source>
        <translation>1 ejercicio de reconocimiento</translation>
    </message>
    <message>
        <source>%1 recognition drills</source>
        <translation>%1 ejercicios de reconocimiento</translation>
    </message>
    <message>
        <source>no right answer</source>
        <translation>ninguna respuesta correcta</translation>
    </message>
    <message>
        <source>median response %1 ms</source>
        <translation>respuesta mediana %1 ms</translation>
    </message>
    <message>
        <source>%1. The latest, %2: %3 of %4 right, %5, %6 to %7 wpm.</source>
        <translation>%1. El último, %2: %3 de %4 correctas, %5, de %6 a %7 ppm.</translation>
    </message>
    <message>
        <source>Every item</source>
        <translation>Todos los elementos</translation>
    </message>
    <message>
        <source>No recognition drills yet. Each finished drill of Instant Recognition is kept here.</source>
        <translation>Aún no hay ejercicios de reconocimiento. Cada ejercicio terminado de Reconocimiento instantáneo se guarda aquí.</translation>
    </message>
    <message>
        <source>No recognition drills in this period</source>
        <translation>No hay ejercicios de reconocimiento en este periodo</translation>
    </message>
    <message>
        <source>No right answers in this period</source>
        <translation>No hay respuestas correctas en este periodo</translation>
    </message>
    <message>
        <source>Median response time</source>
        <translation>Tiempo de respuesta mediano</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Milliseconds</source>
        <translation>Milisegundos</translation>
    </message>
    <message>
        <source>ddd MMM d yyyy</source>
        <translation>ddd d MMM yyyy</translation>
    </message>
</context>
<context>
    <name>CRecognitionWindow</name>
    <message>
        <source>Instant Recognition</source>
        <translation>Reconocimiento instantáneo</translation>
    </message>
    <message>
        <source>Items to drill</source>
        <translation>Elementos que practicar</translation>
    </message>
    <message>
        <source>A Koch lesson&apos;s characters</source>
        <translation>Los caracteres de una lección Koch</translation>
    </message>
    <message>
        <source>The characters selected on the form</source>
        <translation>Los caracteres elegidos en la ventana principal</translation>
    </message>
    <message>
        <source>Short words</source>
        <translation>Palabras cortas</translation>
    </message>
    <message>
        <source>Koch lesson</source>
        <translation>Lección Koch</translation>
    </message>
    <message>
        <source>Character speed in words per minute</source>
        <translation>Velocidad de los caracteres en palabras por minuto</translation>
    </message>
    <message>
        <source>Length of the drill in minutes</source>
        <translation>Duración del ejercicio en minutos</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Iniciar</translation>
    </message>
    <message>
        <source>Start the drill</source>
        <translation>Iniciar el ejercicio</translation>
    </message>
    <message>
        <source>&amp;Drill:</source>
        <translation>&amp;Ejercicio:</translation>
    </message>
    <message>
        <source>Koch &amp;lesson:</source>
        <translation>&amp;Lección Koch:</translation>
    </message>
    <message>
        <source>Character &amp;speed (wpm):</source>
        <translation>&amp;Velocidad de los caracteres (ppm):</translation>
    </message>
    <message>
        <source>&amp;Minutes:</source>
        <translation>&amp;Minutos:</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>Su respuesta</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>&amp;Detener</translation>
    </message>
    <message>
        <source>Stop the drill</source>
        <translation>Detener el ejercicio</translation>
    </message>
    <message>
        <source>&amp;Answer:</source>
        <translation>&amp;Respuesta:</translation>
    </message>
    <message>
        <source>Each item&apos;s accuracy and response time</source>
        <translation>Precisión y tiempo de respuesta de cada elemento</translation>
    </message>
    <message>
        <source>Median response time of each item, the slowest first</source>
        <translation>Tiempo de respuesta mediano de cada elemento, el más lento primero</translation>
    </message>
    <message>
        <source>Accuracy of each item, the slowest first</source>
        <translation>Precisión de cada elemento, el más lento primero</translation>
    </message>
    <message>
        <source>&amp;New drill</source>
        <translation>&amp;Nuevo ejercicio</translation>
    </message>
    <message>
        <source>Set up a new drill</source>
        <translation>Preparar un nuevo ejercicio</translation>
    </message>
    <message>
        <source>No characters are selected on the form.</source>
        <translation>No hay caracteres elegidos en la ventana principal.</translation>
    </message>
    <message>
        <source>First your typing speed: press the key shown, %1 of %2: %3</source>
        <translation>Primero su velocidad al teclear: pulse la tecla indicada, %1 de %2: %3</translation>
    </message>
    <message>
        <source>Type each item as soon as you know it; a word ends with Enter.</source>
        <translation>Escriba cada elemento en cuanto lo reconozca; una palabra termina con Intro.</translation>
    </message>
    <message>
        <source>%1 answered, %2 wpm</source>
        <translation>%1 respondidos, %2 ppm</translation>
    </message>
    <message>
        <source>%1: %2 % right, never right</source>
        <translation>%1: %2 % correctas, nunca correcta</translation>
    </message>
    <message>
        <source>%1: %2 % right, %3 ms</source>
        <translation>%1: %2 % correctas, %3 ms</translation>
    </message>
    <message>
        <source>%1 of %2 right, %3 to %4 wpm. The slowest first: %5.</source>
        <translation>%1 de %2 correctas, de %3 a %4 ppm. Los más lentos primero: %5.</translation>
    </message>
    <message>
        <source>Median response time (ms)</source>
        <translation>Tiempo de respuesta mediano (ms)</translation>
    </message>
    <message>
        <source>Accuracy (%)</source>
        <translation>Precisión (%)</translation>
    </message>
</context>
<context>
    <name>CRecording</name>
    <message>
        <source>All wave files (*.wav)</source>
        <translation>Todos los archivos wave (*.wav)</translation>
    </message>
    <message>
        <source>Session Recording is ON</source>
        <translation>Grabación de la sesión ACTIVADA</translation>
    </message>
    <message>
        <source>Session Recording is OFF</source>
        <translation>Grabación de la sesión DESACTIVADA</translation>
    </message>
    <message>
        <source>Format not supported</source>
        <translation>Formato no admitido</translation>
    </message>
</context>
<context>
    <name>CSendPracticeWindow</name>
    <message>
        <source>Text box</source>
        <translation>Cuadro de texto</translation>
    </message>
    <message>
        <source>Koch lesson</source>
        <translation>Lección Koch</translation>
    </message>
    <message>
        <source>Common words</source>
        <translation>Palabras comunes</translation>
    </message>
    <message>
        <source>Call signs</source>
        <translation>Indicativos</translation>
    </message>
    <message>
        <source>Random groups</source>
        <translation>Grupos aleatorios</translation>
    </message>
    <message>
        <source>Send Practice</source>
        <translation>Práctica de manipulación</translation>
    </message>
    <message>
        <source>%1 The keyboard still keys.</source>
        <translation>%1 El teclado sigue manipulando.</translation>
    </message>
    <message>
        <source>Text to send from</source>
        <translation>De dónde sale el texto a transmitir</translation>
    </message>
    <message>
        <source>&amp;Source:</source>
        <translation>&amp;Fuente:</translation>
    </message>
    <message>
        <source>&amp;Lesson:</source>
        <translation>&amp;Lección:</translation>
    </message>
    <message>
        <source>Groups to send</source>
        <translation>Grupos a transmitir</translation>
    </message>
    <message>
        <source>&amp;Groups:</source>
        <translation>&amp;Grupos:</translation>
    </message>
    <message>
        <source>New &amp;text</source>
        <translation>&amp;Nuevo texto</translation>
    </message>
    <message>
        <source>New text</source>
        <translation>Nuevo texto</translation>
    </message>
    <message>
        <source>Draw a new text to send from the chosen source</source>
        <translation>Sacar un texto nuevo de la fuente elegida</translation>
    </message>
    <message>
        <source>Text to send</source>
        <translation>Texto a transmitir</translation>
    </message>
    <message>
        <source>Te&amp;xt to send:</source>
        <translation>Te&amp;xto a transmitir:</translation>
    </message>
    <message>
        <source>Your sending, decoded</source>
        <translation>Su transmisión, descodificada</translation>
    </message>
    <message>
        <source>Key with Space or Enter, or with the Ctrl keys or the brackets as paddles</source>
        <translation>Manipule con Espacio o Intro, o con las teclas Ctrl o los corchetes como paletas</translation>
    </message>
    <message>
        <source>&amp;Your sending:</source>
        <translation>&amp;Su transmisión:</translation>
    </message>
    <message>
        <source>Speed sent</source>
        <translation>Velocidad transmitida</translation>
    </message>
    <message>
        <source>Notices</source>
        <translation>Avisos</translation>
    </message>
    <message>
        <source>&amp;Finish</source>
        <translation>&amp;Terminar</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Terminar</translation>
    </message>
    <message>
        <source>Score what you sent against the text and show your fist</source>
        <translation>Comparar lo transmitido con el texto y mostrar su mano</translation>
    </message>
    <message>
        <source>Save &amp;key events...</source>
        <translation>Guardar los &amp;eventos de manipulación...</translation>
    </message>
    <message>
        <source>Save key events</source>
        <translation>Guardar los eventos de manipulación</translation>
    </message>
    <message>
        <source>Write the run&apos;s key presses and releases to a file</source>
        <translation>Escribir en un archivo las pulsaciones y liberaciones de la serie</translation>
    </message>
    <message>
        <source>&amp;Another run</source>
        <translation>&amp;Otra serie</translation>
    </message>
    <message>
        <source>Another run</source>
        <translation>Otra serie</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>Precisión</translation>
    </message>
    <message>
        <source>Text and your sending, side by side</source>
        <translation>El texto y su transmisión, uno al lado del otro</translation>
    </message>
    <message>
        <source>Your fist</source>
        <translation>Su mano</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Manipulador</translation>
    </message>
    <message>
        <source>Press the mouse button on the key, or Space while it has the focus, to send</source>
        <translation>Para transmitir, pulse el botón del ratón sobre el manipulador, o Espacio cuando tenga el foco</translation>
    </message>
    <message>
        <source>Sending at %1 wpm</source>
        <translation>Transmitiendo a %1 ppm</translation>
    </message>
    <message>
        <source>The form&apos;s text box is empty: put the text to send there.</source>
        <translation>El cuadro de texto de la ventana principal está vacío: ponga allí el texto a transmitir.</translation>
    </message>
    <message>
        <source>Scoring what you sent...</source>
        <translation>Puntuando lo transmitido...</translation>
    </message>
    <message>
        <source>Not scored: the text and your sending may each have at most %1 characters.</source>
        <translation>Sin puntuar: el texto y su transmisión pueden tener cada uno como máximo %1 caracteres.</translation>
    </message>
    <message>
        <source>Accuracy: %1. Sent %2, correct %3, wrong %4, left out %5, added %6.</source>
        <translation>Precisión: %1. Enviados %2, correctos %3, erróneos %4, omitidos %5, añadidos %6.</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Transmitido</translation>
    </message>
    <message>
        <source>The run could not be kept in the practice history: %1</source>
        <translation>No se pudo guardar la serie en el historial de práctica: %1</translation>
    </message>
    <message>
        <source>Save Key Events</source>
        <translation>Guardar los eventos de manipulación</translation>
    </message>
    <message>
        <source>Key event logs (*.txt)</source>
        <translation>Registros de manipulación (*.txt)</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>No se pudo escribir %1: %2</translation>
    </message>
    <message>
        <source>The sidetone cannot be heard (%1); sending goes on without it.</source>
        <translation>El tono local no se oye (%1); la transmisión sigue sin él.</translation>
    </message>
    <message>
        <source>Key from</source>
        <translation>Manipular desde</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Teclas</translation>
    </message>
    <message>
        <source>Sound input</source>
        <translation>Entrada de sonido</translation>
    </message>
    <message>
        <source>Sound input: key an oscillator into the microphone, and the edges of its tone are your key</source>
        <translation>Entrada de sonido: manipule un oscilador ante el micrófono; los flancos de su tono son su manipulador</translation>
    </message>
    <message>
        <source>&amp;Key from:</source>
        <translation>Manipular &amp;desde:</translation>
    </message>
    <message>
        <source>There is no sound input to key from; the keyboard still keys.</source>
        <translation>No hay ninguna entrada de sonido desde la que manipular; el teclado sigue manipulando.</translation>
    </message>
    <message>
        <source>The sound input cannot be listened to (%1); the keyboard still keys.</source>
        <translation>No se puede escuchar la entrada de sonido (%1); el teclado sigue manipulando.</translation>
    </message>
    <message>
        <source>The sound server stopped the sound input (%1); the keyboard still keys.</source>
        <translation>El servidor de sonido detuvo la entrada de sonido (%1); el teclado sigue manipulando.</translation>
    </message>
</context>
<context>
    <name>CSendingKeys</name>
    <message>
        <source>there is no sound output</source>
        <translation>no hay salida de sonido</translation>
    </message>
    <message>
        <source>No MIDI port is chosen on the Key page.</source>
        <translation>No hay ningún puerto MIDI elegido en la página Manipulador.</translation>
    </message>
    <message>
        <source>No serial port is chosen on the Key page.</source>
        <translation>No hay ningún puerto serie elegido en la página Manipulador.</translation>
    </message>
</context>
<context>
    <name>CSendingStatsTab</name>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>The latest sending run&apos;s figures</source>
        <translation>Las cifras de la última serie de transmisión</translation>
    </message>
    <message>
        <source>Sending chart</source>
        <translation>Gráfico de transmisión</translation>
    </message>
    <message>
        <source>Accuracy and speed</source>
        <translation>Precisión y velocidad</translation>
    </message>
    <message>
        <source>Dah:dit ratio and gaps</source>
        <translation>Relación raya:punto y espacios</translation>
    </message>
    <message>
        <source>&amp;Show:</source>
        <translation>&amp;Mostrar:</translation>
    </message>
    <message>
        <source>Accuracy and speed of each sending run</source>
        <translation>Precisión y velocidad de cada serie de transmisión</translation>
    </message>
    <message>
        <source>Dah:dit ratio and gaps of each sending run</source>
        <translation>Relación raya:punto y espacios de cada serie de transmisión</translation>
    </message>
    <message>
        <source>No sending runs yet</source>
        <translation>Aún no hay series de transmisión</translation>
    </message>
    <message>
        <source>accuracy %1 %</source>
        <translation>precisión %1 %</translation>
    </message>
    <message>
        <source>%1 wpm</source>
        <translation>%1 ppm</translation>
    </message>
    <message>
        <source>dah:dit ratio %1</source>
        <translation>relación raya:punto %1</translation>
    </message>
    <message>
        <source>weight %1 %</source>
        <translation>peso %1 %</translation>
    </message>
    <message>
        <source>element gap</source>
        <translation>espacio entre elementos</translation>
    </message>
    <message>
        <source>letter gap</source>
        <translation>espacio entre letras</translation>
    </message>
    <message>
        <source>word gap</source>
        <translation>espacio entre palabras</translation>
    </message>
    <message>
        <source>%1 %2 dot units</source>
        <translation>%1 %2 unidades de punto</translation>
    </message>
    <message>
        <source>1 sending run</source>
        <translation>1 serie de transmisión</translation>
    </message>
    <message>
        <source>%1 sending runs</source>
        <translation>%1 series de transmisión</translation>
    </message>
    <message>
        <source>%1. The latest, %2: %3.</source>
        <translation>%1. La última, %2: %3.</translation>
    </message>
    <message>
        <source>No sending runs yet. Each finished run of Send Practice is kept here.</source>
        <translation>Aún no hay series de transmisión. Cada serie terminada de Práctica de manipulación se guarda aquí.</translation>
    </message>
    <message>
        <source>No sending practice in this period</source>
        <translation>No hay práctica de transmisión en este periodo</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>Precisión</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Words per minute</source>
        <translation>Palabras por minuto</translation>
    </message>
    <message>
        <source>Dah:dit ratio</source>
        <translation>Relación raya:punto</translation>
    </message>
    <message>
        <source>Element gap</source>
        <translation>Espacio entre elementos</translation>
    </message>
    <message>
        <source>Letter gap</source>
        <translation>Espacio entre letras</translation>
    </message>
    <message>
        <source>Word gap</source>
        <translation>Espacio entre palabras</translation>
    </message>
    <message>
        <source>Dot units</source>
        <translation>Unidades de punto</translation>
    </message>
    <message>
        <source>ddd MMM d yyyy</source>
        <translation>ddd d MMM yyyy</translation>
    </message>
</context>
<context>
    <name>CStatisticsWindow</name>
    <message>
        <source>No practice in this period</source>
        <translation>No hay práctica en este periodo</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>Precisión</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Periodo</translation>
    </message>
    <message>
        <source>30 days</source>
        <translation>30 días</translation>
    </message>
    <message>
        <source>90 days</source>
        <translation>90 días</translation>
    </message>
    <message>
        <source>A year</source>
        <translation>Un año</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todo</translation>
    </message>
    <message>
        <source>&amp;Period:</source>
        <translation>&amp;Periodo:</translation>
    </message>
    <message>
        <source>Export CSV...</source>
        <translation>Exportar CSV...</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Exportar CSV</translation>
    </message>
    <message>
        <source>Charts</source>
        <translation>Gráficos</translation>
    </message>
    <message>
        <source>Accuracy of each run</source>
        <translation>Precisión de cada serie</translation>
    </message>
    <message>
        <source>Accuracy of each character</source>
        <translation>Precisión de cada carácter</translation>
    </message>
    <message>
        <source>Confusions</source>
        <translation>Confusiones</translation>
    </message>
    <message>
        <source>Minutes practised per day</source>
        <translation>Minutos practicados por día</translation>
    </message>
    <message>
        <source>Characters</source>
        <translation>Caracteres</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minutos</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>The practice history could not be read.</source>
        <translation>No se pudo leer el historial de práctica.</translation>
    </message>
    <message>
        <source>No practice yet</source>
        <translation>Aún no hay práctica</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguna</translation>
    </message>
    <message>
        <source>1 run</source>
        <translation>1 serie</translation>
    </message>
    <message>
        <source>%1 runs</source>
        <translation>%1 series</translation>
    </message>
    <message>
        <source>%1, %2 minutes practised. Mean accuracy of the last %3: %4. Highest Koch lesson passed: %5.</source>
        <translation>%1, %2 minutos practicados. Precisión media de las últimas %3: %4. Lección Koch más alta aprobada: %5.</translation>
    </message>
    <message>
        <source>Each run</source>
        <translation>Cada serie</translation>
    </message>
    <message>
        <source>Mean of the week</source>
        <translation>Media de la semana</translation>
    </message>
    <message>
        <source>Mean of the day</source>
        <translation>Media del día</translation>
    </message>
    <message>
        <source>Trend</source>
        <translation>Tendencia</translation>
    </message>
    <message>
        <source>Pass mark (%1)</source>
        <translation>Aprobado (%1)</translation>
    </message>
    <message>
        <source>%1: %2 of %3 sent copied right (%4)</source>
        <translation>%1: %2 de %3 enviados copiados bien (%4)</translation>
    </message>
    <message>
        <source>Each character over the last %1 runs</source>
        <translation>Cada carácter en las últimas %1 series</translation>
    </message>
    <message>
        <source>Minutes practised per week</source>
        <translation>Minutos practicados por semana</translation>
    </message>
    <message>
        <source>%1 at %2: %3</source>
        <translation>%1 a las %2: %3</translation>
    </message>
    <message>
        <source>Week of %1</source>
        <translation>Semana del %1</translation>
    </message>
    <message>
        <source>%1: %2 minutes</source>
        <translation>%1: %2 minutos</translation>
    </message>
    <message>
        <source>Comma-separated values (*.csv)</source>
        <translation>Valores separados por comas (*.csv)</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>No se pudo escribir %1: %2</translation>
    </message>
    <message>
        <source>Sending runs</source>
        <translation>Series de transmisión</translation>
    </message>
    <message>
        <source>Sending</source>
        <translation>Transmisión</translation>
    </message>
    <message>
        <source>No copy practice yet; the Sending tab shows the sending runs.</source>
        <translation>Aún no hay práctica de copia; la pestaña Transmisión muestra las series de transmisión.</translation>
    </message>
    <message>
        <source>Recognition drills</source>
        <translation>Ejercicios de reconocimiento</translation>
    </message>
    <message>
        <source>Recognition</source>
        <translation>Reconocimiento</translation>
    </message>
    <message>
        <source>No copy practice yet; the Recognition tab shows the drills.</source>
        <translation>Aún no hay práctica de copia; la pestaña Reconocimiento muestra los ejercicios.</translation>
    </message>
    <message>
        <source>ddd MMM d yyyy</source>
        <translation>ddd d MMM yyyy</translation>
    </message>
    <message>
        <source>MMM d yyyy</source>
        <translation>d MMM yyyy</translation>
    </message>
    <message>
        <source>MMM d</source>
        <translation>d MMM</translation>
    </message>
    <message>
        <source>MMM yyyy</source>
        <translation>MMM yyyy</translation>
    </message>
    <message>
        <source>MMM</source>
        <translation>MMM</translation>
    </message>
    <message>
        <source>Call-sign tests</source>
        <translation>Pruebas de indicativos</translation>
    </message>
    <message>
        <source>Call Signs</source>
        <translation>Indicativos</translation>
    </message>
    <message>
        <source>No copy practice yet; the Call Signs tab shows the tests.</source>
        <translation>Aún no hay práctica de copia; la pestaña Indicativos muestra las pruebas.</translation>
    </message>
    <message>
        <source>Pile-up runs</source>
        <translation>Sesiones de pile-up</translation>
    </message>
    <message>
        <source>Pile-ups</source>
        <translation>Pile-ups</translation>
    </message>
    <message>
        <source>No copy practice yet; the Pile-ups tab shows the runs.</source>
        <translation>Aún no hay práctica de copia; la pestaña Pile-ups muestra las sesiones.</translation>
    </message>
</context>
<context>
    <name>CWaterfall</name>
    <message>
        <source>Waterfall</source>
        <translation>Cascada</translation>
    </message>
    <message>
        <source>The sound from %1 to %2 Hz; the pitch listened to is %3 Hz</source>
        <translation>El sonido de %1 a %2 Hz; el tono escuchado es %3 Hz</translation>
    </message>
    <message>
        <source>The sound from %1 to %2 Hz; no tone is heard yet</source>
        <translation>El sonido de %1 a %2 Hz; aún no se oye ningún tono</translation>
    </message>
</context>
<context>
    <name>CWaveFileDlg</name>
    <message>
        <source>Save Wave File As:</source>
        <translation>Guardar el archivo wave como:</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Nombre del archivo:</translation>
    </message>
    <message>
        <source>Folder Name:</source>
        <translation>Carpeta:</translation>
    </message>
    <message>
        <source>Browse for Folder Location</source>
        <translation>Buscar la carpeta</translation>
    </message>
    <message>
        <source>Output Audio Format is: PCM 44.100 kHz, 16 Bit, Mono</source>
        <translation>Formato de salida: PCM 44,100 kHz, 16 bits, mono</translation>
    </message>
    <message>
        <source>Remember these Settings and don&apos;t ask again please</source>
        <translation>Recordar esta configuración y no volver a preguntar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Select a Folder...</source>
        <translation>Elegir una carpeta...</translation>
    </message>
</context>
</TS>
