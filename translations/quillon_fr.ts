<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>CAudioExporter</name>
    <message>
        <source>Exported %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exported %1 (band seed %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export of %1 failed; no file was written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export of %1 cancelled; no file was written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound files (*.wav *.flac *.ogg *.mp3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Audio</source>
        <translation>Exporter l&apos;audio</translation>
    </message>
    <message>
        <source>Export Drill Audio</source>
        <translation>Exporter l&apos;audio d&apos;exercice</translation>
    </message>
    <message>
        <source>Exporting &quot;%1&quot;...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CConfusionHeatMap</name>
    <message>
        <source>Rows: the character sent. Columns: what was copied for it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 copied as %2: %3 times</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDataExchange</name>
    <message>
        <source>Please enter an integer between %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter an integer between %1, or %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter an integer between %1 (%2).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDrillAudioDlg</name>
    <message>
        <source>Koch &amp;lesson:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Items:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Drill Audio</source>
        <translation>Exporter l&apos;audio d&apos;exercice</translation>
    </message>
    <message>
        <source>Words, calls or characters, separated by blanks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spoken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None (the code alone)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Koch lesson</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lesson number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Items to drill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Code again after the answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause around the answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Why the items cannot be drilled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Code &amp;again:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Pause:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A&amp;nswer:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These cannot be drilled: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimer...</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Next Pane</source>
        <translation>Volet suivant</translation>
    </message>
    <message>
        <source>Previous Pane</source>
        <translation>Volet précédent</translation>
    </message>
    <message>
        <source>More tool bar buttons</source>
        <translation>Autres boutons de la barre d&apos;outils</translation>
    </message>
</context>
<context>
    <name>CMenuTable</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>R&amp;andom</source>
        <translation>&amp;Hasard</translation>
    </message>
    <message>
        <source>R&amp;echeck</source>
        <translation>&amp;Vérification</translation>
    </message>
    <message>
        <source>&amp;Practice</source>
        <translation>E&amp;ntraînement</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;ide</translation>
    </message>
    <message>
        <source>&amp;New	Ctrl+N</source>
        <translation>&amp;Nouveau	Ctrl+N</translation>
    </message>
    <message>
        <source>Create a new document</source>
        <translation>Créer un nouveau document</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>&amp;Open...	Ctrl+O</source>
        <translation>&amp;Ouvrir...	Ctrl+O</translation>
    </message>
    <message>
        <source>Open an existing document</source>
        <translation>Ouvrir un document existant</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>&amp;Save	Ctrl+S</source>
        <translation>&amp;Enregistrer	Ctrl+S</translation>
    </message>
    <message>
        <source>Save the active document</source>
        <translation>Enregistrer le document actif</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Enregistrer &amp;sous...</translation>
    </message>
    <message>
        <source>Save the active document with a new name</source>
        <translation>Enregistrer le document actif sous un nouveau nom</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>&amp;Generate File</source>
        <translation>&amp;Générer un fichier</translation>
    </message>
    <message>
        <source>Generate a sound file</source>
        <translation>Générer un fichier son</translation>
    </message>
    <message>
        <source>Create Sound File</source>
        <translation>Créer un fichier son</translation>
    </message>
    <message>
        <source>&amp;Export Audio...</source>
        <translation>E&amp;xporter l&apos;audio...</translation>
    </message>
    <message>
        <source>Write the code as it is heard to a WAV, FLAC, Ogg or MP3 file</source>
        <translation>Écrire le code tel qu&apos;on l&apos;entend dans un fichier WAV, FLAC, Ogg ou MP3</translation>
    </message>
    <message>
        <source>Export Audio</source>
        <translation>Exporter l&apos;audio</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents</source>
        <translation>Quitter l&apos;application ; propose d&apos;enregistrer les documents</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>&amp;Undo	Ctrl+Z</source>
        <translation>&amp;Annuler	Ctrl+Z</translation>
    </message>
    <message>
        <source>Undo the last action</source>
        <translation>Annuler la dernière action</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Cu&amp;t	Ctrl+X</source>
        <translation>&amp;Couper	Ctrl+X</translation>
    </message>
    <message>
        <source>Cut the selection and put it on the Clipboard</source>
        <translation>Couper la sélection et la placer dans le presse-papiers</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>&amp;Copy	Ctrl+C</source>
        <translation>Co&amp;pier	Ctrl+C</translation>
    </message>
    <message>
        <source>Copy the selection and put it on the Clipboard</source>
        <translation>Copier la sélection dans le presse-papiers</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>&amp;Paste	Ctrl+V</source>
        <translation>C&amp;oller	Ctrl+V</translation>
    </message>
    <message>
        <source>Insert Clipboard contents</source>
        <translation>Insérer le contenu du presse-papiers</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>C&amp;onfig</source>
        <translation>Para&amp;mètres</translation>
    </message>
    <message>
        <source>Edit Config</source>
        <translation>Modifier les paramètres</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>Barre d&apos;&amp;outils</translation>
    </message>
    <message>
        <source>Show or hide the toolbar</source>
        <translation>Afficher ou masquer la barre d&apos;outils</translation>
    </message>
    <message>
        <source>Toggle ToolBar</source>
        <translation>Barre d&apos;outils oui/non</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>Barre d&apos;&amp;état</translation>
    </message>
    <message>
        <source>Show or hide the status bar</source>
        <translation>Afficher ou masquer la barre d&apos;état</translation>
    </message>
    <message>
        <source>Toggle StatusBar</source>
        <translation>Barre d&apos;état oui/non</translation>
    </message>
    <message>
        <source>&amp;Calculate Completion Time</source>
        <translation>&amp;Calculer la durée de l&apos;exercice</translation>
    </message>
    <message>
        <source>Run the estimation tool to get exercise completion time\Calculate Time to Complete</source>
        <translation>Calcule la durée de l&apos;exercice\Calculer la durée</translation>
    </message>
    <message>
        <source>Volume Control</source>
        <translation>Réglage du volume</translation>
    </message>
    <message>
        <source>Launch the volume control utility</source>
        <translation>Lancer le réglage du volume du système</translation>
    </message>
    <message>
        <source>Adjust Volume</source>
        <translation>Régler le volume</translation>
    </message>
    <message>
        <source>All &amp;On</source>
        <translation>Tous a&amp;ctivés</translation>
    </message>
    <message>
        <source>Turn On all characters to be used for random text generation</source>
        <translation>Activer tous les caractères pour les textes aléatoires</translation>
    </message>
    <message>
        <source>Random On</source>
        <translation>Hasard activé</translation>
    </message>
    <message>
        <source>All O&amp;ff</source>
        <translation>Tous désacti&amp;vés</translation>
    </message>
    <message>
        <source>Turn Off all characters to be used for random text generation</source>
        <translation>Désactiver tous les caractères pour les textes aléatoires</translation>
    </message>
    <message>
        <source>Random Off</source>
        <translation>Hasard désactivé</translation>
    </message>
    <message>
        <source>D&amp;it Characters</source>
        <translation>Caractères commençant par un &amp;ti</translation>
    </message>
    <message>
        <source>Select all letters that start with a Dit</source>
        <translation>Choisir toutes les lettres qui commencent par un ti</translation>
    </message>
    <message>
        <source>Starts with dit</source>
        <translation>Commence par un ti</translation>
    </message>
    <message>
        <source>D&amp;ah Characters</source>
        <translation>Caractères commençant par un ta&amp;h</translation>
    </message>
    <message>
        <source>Select all letters that start with a Dah</source>
        <translation>Choisir toutes les lettres qui commencent par un tah</translation>
    </message>
    <message>
        <source>Starts with dah</source>
        <translation>Commence par un tah</translation>
    </message>
    <message>
        <source>&amp;Numbers Toggle</source>
        <translation>&amp;Chiffres oui/non</translation>
    </message>
    <message>
        <source>Toggle numbers to be used for random text generation</source>
        <translation>Utiliser ou non les chiffres dans les textes aléatoires</translation>
    </message>
    <message>
        <source>Toggle Numbers</source>
        <translation>Chiffres oui/non</translation>
    </message>
    <message>
        <source>&amp;Pro Signs Toggle</source>
        <translation>&amp;Signes de procédure oui/non</translation>
    </message>
    <message>
        <source>Toggle Pro Signs to be used for random text generation</source>
        <translation>Utiliser ou non les signes de procédure dans les textes aléatoires</translation>
    </message>
    <message>
        <source>Toggle Pro Signs</source>
        <translation>Signes de procédure oui/non</translation>
    </message>
    <message>
        <source>&amp;1 Tone Characters</source>
        <translation>Caractères de &amp;1 élément</translation>
    </message>
    <message>
        <source>Select all letters that contain a single tone</source>
        <translation>Choisir toutes les lettres d&apos;un seul élément</translation>
    </message>
    <message>
        <source>Single tone characters</source>
        <translation>Caractères d&apos;un élément</translation>
    </message>
    <message>
        <source>&amp;2 Tone Characters</source>
        <translation>Caractères de &amp;2 éléments</translation>
    </message>
    <message>
        <source>Select all letters that contain two tones</source>
        <translation>Choisir toutes les lettres de deux éléments</translation>
    </message>
    <message>
        <source>Double tone characters</source>
        <translation>Caractères de deux éléments</translation>
    </message>
    <message>
        <source>&amp;3 Tone Characters</source>
        <translation>Caractères de &amp;3 éléments</translation>
    </message>
    <message>
        <source>Select all letters that contain three tones</source>
        <translation>Choisir toutes les lettres de trois éléments</translation>
    </message>
    <message>
        <source>Triple tone characters</source>
        <translation>Caractères de trois éléments</translation>
    </message>
    <message>
        <source>&amp;4 Tone Characters</source>
        <translation>Caractères de &amp;4 éléments</translation>
    </message>
    <message>
        <source>Select all letters that contain four tones</source>
        <translation>Choisir toutes les lettres de quatre éléments</translation>
    </message>
    <message>
        <source>Quad tone characters</source>
        <translation>Caractères de quatre éléments</translation>
    </message>
    <message>
        <source>&amp;US Call Signs</source>
        <translation>&amp;Indicatifs américains</translation>
    </message>
    <message>
        <source>Random US Calls Signs</source>
        <translation>Indicatifs américains aléatoires</translation>
    </message>
    <message>
        <source>Call Signs</source>
        <translation>Indicatifs</translation>
    </message>
    <message>
        <source>&amp;Double Space</source>
        <translation>&amp;Double espace</translation>
    </message>
    <message>
        <source>Double Space when Generating</source>
        <translation>Double espace à la génération</translation>
    </message>
    <message>
        <source>Double Space</source>
        <translation>Double espace</translation>
    </message>
    <message>
        <source>Read &amp;Back	Ctrl+B</source>
        <translation>&amp;Relire	Ctrl+B</translation>
    </message>
    <message>
        <source>Read the Letters back to me for checking my answers</source>
        <translation>Relire les lettres pour vérifier ce que j&apos;ai noté</translation>
    </message>
    <message>
        <source>Read Back</source>
        <translation>Relire</translation>
    </message>
    <message>
        <source>&amp;Copy Practice...</source>
        <translation>&amp;Lecture au son...</translation>
    </message>
    <message>
        <source>Hear code, copy it and see your score: a text, a Koch lesson, a drill or random groups</source>
        <translation>Écouter le code, le noter et voir son score : un texte, une leçon Koch, un exercice ou des groupes aléatoires</translation>
    </message>
    <message>
        <source>Copy Practice</source>
        <translation>Lecture au son</translation>
    </message>
    <message>
        <source>&amp;Instant Recognition...</source>
        <translation>&amp;Reconnaissance instantanée...</translation>
    </message>
    <message>
        <source>Hear one character or word at a time and answer as fast as you know it</source>
        <translation>Entendre un caractère ou un mot à la fois et répondre dès que vous le reconnaissez</translation>
    </message>
    <message>
        <source>Instant Recognition</source>
        <translation>Reconnaissance instantanée</translation>
    </message>
    <message>
        <source>&amp;Statistics...</source>
        <translation>&amp;Statistiques...</translation>
    </message>
    <message>
        <source>Your progress: accuracy over time, each character, confusions and minutes practised</source>
        <translation>Vos progrès : précision dans le temps, chaque caractère, confusions et minutes pratiquées</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>&amp;About Quillon...</source>
        <translation>&amp;À propos de Quillon...</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright</source>
        <translation>Afficher les informations sur le programme, sa version et le copyright</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Export &amp;Drill Audio...</source>
        <translation>Exporter l&apos;audio d&apos;exer&amp;cice...</translation>
    </message>
    <message>
        <source>Write each item&apos;s code, its spoken answer and its code again to a sound file</source>
        <translation>Écrire pour chaque élément son code, la réponse parlée et le code à nouveau dans un fichier son</translation>
    </message>
    <message>
        <source>Export Drill Audio</source>
        <translation>Exporter l&apos;audio d&apos;exercice</translation>
    </message>
    <message>
        <source>Se&amp;nd Practice...</source>
        <translation>&amp;Manipulation...</translation>
    </message>
    <message>
        <source>Send a text on a key or paddles, see it decoded and learn how good your fist is</source>
        <translation>Manipuler un texte à la pioche ou au manipulateur iambique, le voir décodé et savoir si votre manipulation est bonne</translation>
    </message>
    <message>
        <source>Send Practice</source>
        <translation>Manipulation</translation>
    </message>
</context>
<context>
    <name>CPracticeDialog</name>
    <message>
        <source>Copy Practice</source>
        <translation>Lecture au son</translation>
    </message>
    <message>
        <source>&amp;Source:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Hear the new character</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Lesson:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Characters:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drilled most:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>groups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le&amp;ngth:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Character speed (wpm):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Effective speed (wpm):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;tart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type what you hear:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Finish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Hear the run again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hear the run again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hear the &amp;missed characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hear the missed characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Another run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the characters to practise on the form first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no text to practise.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy as you hear. Once the code has ended, the run waits while you type.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scoring the copy...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not scored: each of the text and the copy may have at most %1 characters (blanks not counted).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The run could not be kept in the practice history: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accuracy: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sent %1, correct %2, substituted %3, dropped %4, inserted %5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 copied as %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No confusions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confusions: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Next lesson (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T&amp;ry again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Letters, in common words</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The form&apos;s text box is empty: put the text to practise there.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No characters are selected on the form: select the ones to practise there.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Above the character speed: the run plays at %1 wpm.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The run waits for the end of the word. Type a blank after it, or Finish.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>The run ends in %n s unless you type on; Finish ends it now.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>A run is going on. Score it as far as it went, or discard it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Score the run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Score the run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Discard the run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discard the run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Go on copying</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go on copying</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A lesson is passed with %1 % or more over at least %2 characters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>This run of %n characters passed.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This run of %n characters is too short to pass.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This run of %n characters is below the pass mark.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CPropPageBand</name>
    <message>
        <source>0 for no filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0 for none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0 for an even hand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a whole number between 0 and %1 (0 for a fresh draw each time).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CPropPageKey</name>
    <message>
        <source>Straight key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Iambic A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Iambic B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ultimatic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bug</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The key sounds while it is down; the hand makes the timing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Squeezing both paddles alternates dits and dahs; releasing ends the element being sent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>As iambic A, and releasing a squeeze during an element adds the opposite element</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>While both paddles are held, the last one pressed wins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The dit paddle sends dits by itself; dahs are keyed by hand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key or paddles on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Keyboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Space or Enter as a straight key, Left and Right Ctrl or [ and ] as paddles, while Send Practice has the focus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MIDI &amp;adapter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MIDI adapter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A USB keyer adapter that sends MIDI notes, through the ALSA sequencer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Serial port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paddles on DSR (dit) and CTS (dah), or a straight key on DSR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MIDI port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MIDI &amp;port:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial &amp;device:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Re&amp;fresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh the lists of ports</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lists the ports again, after an adapter was plugged in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;wap the paddles (dit on the right)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swap the paddles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keyer mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keyer m&amp;ode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weight in percent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The share of a dit and its gap that sounds: 50 is even, more is heavier; 25 to 75</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>W&amp;eight (%):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dah to dit ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How many dits long a dah is: 3.0 is standard; 2.0 to 4.5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dah:dit &amp;ratio:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset the keyer to its defaults</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (not found)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(none found)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a number between %1 and %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CPropPageSound</name>
    <message>
        <source>0 for the character speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0 for none</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CRecognitionStatsTab</name>
    <message>
        <source>The latest recognition drill&apos;s figures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Character or word</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Character:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Median response time of each day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No recognition drills yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 recognition drill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 recognition drills</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no right answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>median response %1 ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1. The latest, %2: %3 of %4 right, %5, %6 to %7 wpm.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No recognition drills yet. Each finished drill of Instant Recognition is kept here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No recognition drills in this period</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No right answers in this period</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Median response time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Milliseconds</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CRecognitionWindow</name>
    <message>
        <source>Instant Recognition</source>
        <translation type="unfinished">Reconnaissance instantanée</translation>
    </message>
    <message>
        <source>Items to drill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A Koch lesson&apos;s characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The characters selected on the form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Short words</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Koch lesson</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Character speed in words per minute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Length of the drill in minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start the drill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Drill:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Koch &amp;lesson:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Character &amp;speed (wpm):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Minutes:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop the drill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Answer:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each item&apos;s accuracy and response time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Median response time of each item, the slowest first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accuracy of each item, the slowest first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New drill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set up a new drill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No characters are selected on the form.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First your typing speed: press the key shown, %1 of %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type each item as soon as you know it; a word ends with Enter.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 answered, %2 wpm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 % right, never right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 % right, %3 ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2 right, %3 to %4 wpm. The slowest first: %5.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Median response time (ms)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accuracy (%)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CSendPracticeWindow</name>
    <message>
        <source>Text box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Koch lesson</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Common words</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Call signs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Random groups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send Practice</source>
        <translation>Manipulation</translation>
    </message>
    <message>
        <source>%1 The keyboard still keys.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text to send from</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Source:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Lesson:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Groups to send</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Groups:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New &amp;text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw a new text to send from the chosen source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text to send</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Te&amp;xt to send:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your sending, decoded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key with Space or Enter, or with the Ctrl keys or the brackets as paddles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Your sending:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed sent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Finish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Score what you sent against the text and show your fist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save &amp;key events...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save key events</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write the run&apos;s key presses and releases to a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Another run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text and your sending, side by side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your fist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press the mouse button on the key, or Space while it has the focus, to send</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sending at %1 wpm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The form&apos;s text box is empty: put the text to send there.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scoring what you sent...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not scored: the text and your sending may each have at most %1 characters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accuracy: %1. Sent %2, correct %3, wrong %4, left out %5, added %6.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The run could not be kept in the practice history: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Key Events</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key event logs (*.txt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sidetone cannot be heard (%1); sending goes on without it.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CSendingStatsTab</name>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The latest sending run&apos;s figures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sending chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accuracy and speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dah:dit ratio and gaps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Show:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accuracy and speed of each sending run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dah:dit ratio and gaps of each sending run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No sending runs yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>accuracy %1 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 wpm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dah:dit ratio %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>weight %1 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>element gap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>letter gap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>word gap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 dot units</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 sending run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 sending runs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1. The latest, %2: %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No sending runs yet. Each finished run of Send Practice is kept here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No sending practice in this period</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Words per minute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dah:dit ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Element gap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Letter gap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Word gap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dot units</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CStatisticsWindow</name>
    <message>
        <source>No practice in this period</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Period</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>30 days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>90 days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Period:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export CSV...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Charts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accuracy of each run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accuracy of each character</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confusions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minutes practised per day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The practice history could not be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No practice yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 runs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2 minutes practised. Mean accuracy of the last %3: %4. Highest Koch lesson passed: %5.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mean of the week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mean of the day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pass mark (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 of %3 sent copied right (%4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each character over the last %1 runs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minutes practised per week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 at %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Week of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comma-separated values (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sending runs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No copy practice yet; the Sending tab shows the sending runs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recognition drills</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recognition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No copy practice yet; the Recognition tab shows the drills.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Farnsworth factor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extra dot lengths after each character, 0 to 99</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Word count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How many random words Random makes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Word size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How many characters each random word has</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Words per minute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pitch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The tone&apos;s pitch in hertz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The volume of the default sound output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record Session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Records the next session; at its end a file name is asked for</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The text to play as Morse code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Morse code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The dot-dash notation of the text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current character</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next character</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous character</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The time played, or the time the text takes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key follows the tones</source>
        <translation>Le manipulateur suit les tonalités</translation>
    </message>
    <message>
        <source>A click switches the moving key on or off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The letter %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The pro sign %1 (%2): %3 %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The number %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key &amp;follows the tones</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>there is no sound output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No MIDI port is chosen on the Key page.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No serial port is chosen on the Key page.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
