<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About Quillon</source>
        <translation>À propos de Quillon</translation>
    </message>
    <message>
        <source>Quillon Version 1.0</source>
        <translation>Quillon version 1.0</translation>
    </message>
</context>
<context>
    <name>CAudioExporter</name>
    <message>
        <source>Exported %1</source>
        <translation>%1 exporté</translation>
    </message>
    <message>
        <source>Exported %1 (band seed %2)</source>
        <translation>%1 exporté (graine de la bande %2)</translation>
    </message>
    <message>
        <source>Export of %1 failed; no file was written</source>
        <translation>L&apos;export de %1 a échoué ; aucun fichier n&apos;a été écrit</translation>
    </message>
    <message>
        <source>Export of %1 cancelled; no file was written</source>
        <translation>Export de %1 annulé ; aucun fichier n&apos;a été écrit</translation>
    </message>
    <message>
        <source>Sound files (*.wav *.flac *.ogg *.mp3)</source>
        <translation>Fichiers son (*.wav *.flac *.ogg *.mp3)</translation>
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
        <translation>Export de « %1 »...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>There is no text to export.</source>
        <translation>Il n&apos;y a pas de texte à exporter.</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sans titre</translation>
    </message>
    <message>
        <source>Drill</source>
        <translation>Exercice</translation>
    </message>
</context>
<context>
    <name>CCallSignStatsTab</name>
    <message>
        <source>The call-sign tests and the best score</source>
        <translation>Les tests d&apos;indicatifs et le meilleur score</translation>
    </message>
    <message>
        <source>Your best call-sign tests</source>
        <translation>Vos meilleurs tests d&apos;indicatifs</translation>
    </message>
    <message>
        <source>No call-sign tests yet. Each finished Call Sign Test is kept here.</source>
        <translation>Pas encore de test d&apos;indicatifs. Chaque test terminé est conservé ici.</translation>
    </message>
    <message>
        <source>1 call-sign test</source>
        <translation>1 test d&apos;indicatifs</translation>
    </message>
    <message>
        <source>%1 call-sign tests</source>
        <translation>%1 tests d&apos;indicatifs</translation>
    </message>
    <message>
        <source>%1. Best score %2; the fastest call copied right was at %3 wpm.</source>
        <translation>%1. Meilleur score %2 ; l&apos;indicatif le plus rapide bien copié était à %3 mots/min.</translation>
    </message>
</context>
<context>
    <name>CCallSignTestWindow</name>
    <message>
        <source>Call Sign Test</source>
        <translation>Test d&apos;indicatifs</translation>
    </message>
    <message>
        <source>Where the calls come from</source>
        <translation>D&apos;où viennent les indicatifs</translation>
    </message>
    <message>
        <source>Call signs of the whole world</source>
        <translation>Indicatifs du monde entier</translation>
    </message>
    <message>
        <source>A call list of your own</source>
        <translation>Votre propre liste d&apos;indicatifs</translation>
    </message>
    <message>
        <source>Call list file</source>
        <translation>Fichier de liste d&apos;indicatifs</translation>
    </message>
    <message>
        <source>C&amp;hoose...</source>
        <translation>&amp;Choisir...</translation>
    </message>
    <message>
        <source>Choose a call list file</source>
        <translation>Choisir un fichier de liste d&apos;indicatifs</translation>
    </message>
    <message>
        <source>Number of calls</source>
        <translation>Nombre d&apos;indicatifs</translation>
    </message>
    <message>
        <source>Starting speed in words per minute</source>
        <translation>Vitesse de départ en mots par minute</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Démarrer</translation>
    </message>
    <message>
        <source>Start the test</source>
        <translation>Démarrer le test</translation>
    </message>
    <message>
        <source>&amp;Calls from:</source>
        <translation>&amp;Origine des indicatifs :</translation>
    </message>
    <message>
        <source>Call &amp;list:</source>
        <translation>&amp;Liste d&apos;indicatifs :</translation>
    </message>
    <message>
        <source>&amp;Number of calls:</source>
        <translation>&amp;Nombre d&apos;indicatifs :</translation>
    </message>
    <message>
        <source>Starting s&amp;peed (wpm):</source>
        <translation>&amp;Vitesse de départ (mots/min) :</translation>
    </message>
    <message>
        <source>Each call is played once: type it and press Enter. The speed goes up after each call you copy and down after each you miss. F6 plays the call again, for half its points.</source>
        <translation>Chaque indicatif est joué une fois : tapez-le et appuyez sur Entrée. La vitesse monte après chaque indicatif copié et descend après chaque indicatif manqué. F6 rejoue l&apos;indicatif, pour la moitié de ses points.</translation>
    </message>
    <message>
        <source>The call you heard</source>
        <translation>L&apos;indicatif entendu</translation>
    </message>
    <message>
        <source>&amp;Again (F6)</source>
        <translation>&amp;Rejouer (F6)</translation>
    </message>
    <message>
        <source>Play the call again, for half its points</source>
        <translation>Rejouer l&apos;indicatif, pour la moitié de ses points</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>&amp;Arrêter</translation>
    </message>
    <message>
        <source>Stop the test</source>
        <translation>Arrêter le test</translation>
    </message>
    <message>
        <source>&amp;Call:</source>
        <translation>&amp;Indicatif :</translation>
    </message>
    <message>
        <source>Your score</source>
        <translation>Votre score</translation>
    </message>
    <message>
        <source>The calls missed: sent, typed and the speed</source>
        <translation>Les indicatifs manqués : envoyé, tapé et la vitesse</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Envoyé</translation>
    </message>
    <message>
        <source>You typed</source>
        <translation>Vous avez tapé</translation>
    </message>
    <message>
        <source>Speed (wpm)</source>
        <translation>Vitesse (mots/min)</translation>
    </message>
    <message>
        <source>Your best call-sign tests</source>
        <translation>Vos meilleurs tests d&apos;indicatifs</translation>
    </message>
    <message>
        <source>&amp;New test</source>
        <translation>Nouveau t&amp;est</translation>
    </message>
    <message>
        <source>Set up a new test</source>
        <translation>Préparer un nouveau test</translation>
    </message>
    <message>
        <source>Calls &amp;missed:</source>
        <translation>Indicatifs &amp;manqués :</translation>
    </message>
    <message>
        <source>Your &amp;best tests:</source>
        <translation>Vos meilleurs &amp;tests :</translation>
    </message>
    <message>
        <source>Choose a call list file, one call a line.</source>
        <translation>Choisissez un fichier de liste d&apos;indicatifs, un indicatif par ligne.</translation>
    </message>
    <message>
        <source>Choose a Call List</source>
        <translation>Choisir une liste d&apos;indicatifs</translation>
    </message>
    <message>
        <source>Call lists (*.txt *.lst);;All files (*)</source>
        <translation>Listes d&apos;indicatifs (*.txt *.lst);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>The call list %1 cannot be used: %2</source>
        <translation>La liste d&apos;indicatifs %1 ne peut pas être utilisée : %2</translation>
    </message>
    <message>
        <source>it is not a file.</source>
        <translation>ce n&apos;est pas un fichier.</translation>
    </message>
    <message>
        <source>it is larger than %1 MB.</source>
        <translation>il dépasse %1 Mo.</translation>
    </message>
    <message>
        <source>Call %1 of %2 at %3 wpm. Score %4.</source>
        <translation>Indicatif %1 sur %2 à %3 mots/min. Score %4.</translation>
    </message>
    <message>
        <source>%1 right, %2 points.</source>
        <translation>%1 juste, %2 points.</translation>
    </message>
    <message>
        <source>%1 was sent; you typed %2. %3 points.</source>
        <translation>%1 a été envoyé ; vous avez tapé %2. %3 points.</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>rien</translation>
    </message>
    <message>
        <source>Score %1. Top speed %2 wpm. %3 of %4 calls right.</source>
        <translation>Score %1. Vitesse maximale %2 mots/min. %3 indicatifs justes sur %4.</translation>
    </message>
    <message>
        <source>A new best: your best before was %1.</source>
        <translation>Un nouveau record : votre meilleur score était %1.</translation>
    </message>
    <message>
        <source>Your best is %1.</source>
        <translation>Votre meilleur score est %1.</translation>
    </message>
    <message>
        <source>The test could not be kept in the practice history.</source>
        <translation>Le test n&apos;a pas pu être conservé dans l&apos;historique d&apos;entraînement.</translation>
    </message>
    <message>
        <source>(nothing)</source>
        <translation>(rien)</translation>
    </message>
</context>
<context>
    <name>CCallSignTopTen</name>
    <message>
        <source>Place</source>
        <translation>Rang</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Top speed (wpm)</source>
        <translation>Vitesse maximale (mots/min)</translation>
    </message>
    <message>
        <source>Calls right</source>
        <translation>Indicatifs justes</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 sur %2</translation>
    </message>
</context>
<context>
    <name>CConfusionHeatMap</name>
    <message>
        <source>Rows: the character sent. Columns: what was copied for it.</source>
        <translation>Lignes : le caractère envoyé. Colonnes : ce qui a été noté à sa place.</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espace</translation>
    </message>
    <message>
        <source>%1 copied as %2: %3 times</source>
        <translation>%1 noté comme %2 : %3 fois</translation>
    </message>
</context>
<context>
    <name>CDataExchange</name>
    <message>
        <source>Please enter an integer between %1.</source>
        <translation>Veuillez saisir un nombre entier entre %1.</translation>
    </message>
    <message>
        <source>Please enter an integer between %1, or %2.</source>
        <translation>Veuillez saisir un nombre entier entre %1, ou %2.</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 (%2).</source>
        <translation>Veuillez saisir un nombre entier entre %1 (%2).</translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <translation>Veuillez saisir un nombre entier.</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
</context>
<context>
    <name>CDrillAudioDlg</name>
    <message>
        <source>Koch &amp;lesson:</source>
        <translation>&amp;Leçon Koch :</translation>
    </message>
    <message>
        <source>&amp;Items:</source>
        <translation>&amp;Éléments :</translation>
    </message>
    <message>
        <source>Export Drill Audio</source>
        <translation>Exporter l&apos;audio d&apos;exercice</translation>
    </message>
    <message>
        <source>Words, calls or characters, separated by blanks</source>
        <translation>Mots, indicatifs ou caractères, séparés par des espaces</translation>
    </message>
    <message>
        <source> ms</source>
        <translation> ms</translation>
    </message>
    <message>
        <source>Spoken</source>
        <translation>Parlée</translation>
    </message>
    <message>
        <source>None (the code alone)</source>
        <translation>Aucune (le code seul)</translation>
    </message>
    <message>
        <source>Koch lesson</source>
        <translation>Leçon Koch</translation>
    </message>
    <message>
        <source>Lesson number</source>
        <translation>Numéro de la leçon</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Éléments</translation>
    </message>
    <message>
        <source>Items to drill</source>
        <translation>Éléments à travailler</translation>
    </message>
    <message>
        <source>Code again after the answer</source>
        <translation>Code à nouveau après la réponse</translation>
    </message>
    <message>
        <source>Pause around the answer</source>
        <translation>Pause autour de la réponse</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Réponse</translation>
    </message>
    <message>
        <source>Why the items cannot be drilled</source>
        <translation>Pourquoi les éléments ne peuvent pas être travaillés</translation>
    </message>
    <message>
        <source>Code &amp;again:</source>
        <translation>Code à &amp;nouveau :</translation>
    </message>
    <message>
        <source>&amp;Pause:</source>
        <translation>&amp;Pause :</translation>
    </message>
    <message>
        <source>A&amp;nswer:</source>
        <translation>&amp;Réponse :</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>These cannot be drilled: %1</source>
        <translation>Ceux-ci ne peuvent pas être travaillés : %1</translation>
    </message>
</context>
<context>
    <name>CExerciseBoxes</name>
    <message>
        <source>&amp;Undo	Ctrl+Z</source>
        <translation>&amp;Annuler	Ctrl+Z</translation>
    </message>
    <message>
        <source>Cu&amp;t	Ctrl+X</source>
        <translation>&amp;Couper	Ctrl+X</translation>
    </message>
    <message>
        <source>&amp;Copy	Ctrl+C</source>
        <translation>Co&amp;pier	Ctrl+C</translation>
    </message>
    <message>
        <source>&amp;Paste	Ctrl+V</source>
        <translation>C&amp;oller	Ctrl+V</translation>
    </message>
    <message>
        <source>Select A&amp;ll	Ctrl+A</source>
        <translation>&amp;Tout sélectionner	Ctrl+A</translation>
    </message>
</context>
<context>
    <name>CFistHistogram</name>
    <message>
        <source>Histogram of mark and gap lengths</source>
        <translation>Histogramme des durées des signaux et des espaces</translation>
    </message>
    <message>
        <source>How many marks and gaps had each length, in dots: a good fist gathers them at one, three and seven dots</source>
        <translation>Combien de signaux et d’espaces avaient chaque durée, en points : une bonne manipulation les regroupe à un, trois et sept points</translation>
    </message>
    <message>
        <source>Lengths in dots</source>
        <translation>Durées en points</translation>
    </message>
    <message>
        <source>Marks</source>
        <translation>Signaux</translation>
    </message>
    <message>
        <source>Gaps</source>
        <translation>Espaces</translation>
    </message>
    <message>
        <source>Dots</source>
        <translation>Points</translation>
    </message>
</context>
<context>
    <name>CFistReportText</name>
    <message>
        <source> (spread %1)</source>
        <translation> (dispersion %1)</translation>
    </message>
    <message>
        <source>Letters run together: leave three dots between the letters of a word.</source>
        <translation>Les lettres se touchent : laissez trois points entre les lettres d&apos;un mot.</translation>
    </message>
    <message>
        <source>Word gaps too short: leave seven dots between words.</source>
        <translation>Espaces entre mots trop courts : laissez sept points entre les mots.</translation>
    </message>
    <message>
        <source>Too little was sent for a report of your fist.</source>
        <translation>Trop peu a été manipulé pour juger votre manipulation.</translation>
    </message>
    <message>
        <source>Speed: %1 wpm</source>
        <translation>Vitesse : %1 mots/min</translation>
    </message>
    <message>
        <source>Dah:dit ratio: %1 (3 is standard)</source>
        <translation>Rapport tah:ti : %1 (3 est la norme)</translation>
    </message>
    <message>
        <source>Weight: %1 % (50 % is even)</source>
        <translation>Poids : %1 % (50 % est équilibré)</translation>
    </message>
    <message>
        <source>within letters %1</source>
        <translation>dans les lettres %1</translation>
    </message>
    <message>
        <source>between letters %1</source>
        <translation>entre les lettres %1</translation>
    </message>
    <message>
        <source>between words %1</source>
        <translation>entre les mots %1</translation>
    </message>
    <message>
        <source>Gaps in dots: %1; 1, 3 and 7 are standard.</source>
        <translation>Espaces en points : %1 ; 1, 3 et 7 sont la norme.</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>%1 (%2 dots off)</source>
        <translation>%1 (%2 points d’écart)</translation>
    </message>
    <message>
        <source>Sent worst: %1</source>
        <translation>Les moins bien manipulés : %1</translation>
    </message>
    <message>
        <source> For one: &quot;%1&quot;.</source>
        <translation> Par exemple : « %1 ».</translation>
    </message>
</context>
<context>
    <name>CFormControls</name>
    <message>
        <source>Quotation Mark</source>
        <translation>Guillemets</translation>
    </message>
    <message>
        <source> Paragraph</source>
        <translation> Paragraphe</translation>
    </message>
    <message>
        <source>End of Msg or Cross</source>
        <translation>Fin de message ou croix</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>Attente</translation>
    </message>
    <message>
        <source>Pause or Break</source>
        <translation>Séparation ou pause</translation>
    </message>
    <message>
        <source>Slant Bar</source>
        <translation>Barre oblique</translation>
    </message>
    <message>
        <source>Hyphen or Dash</source>
        <translation>Trait d’union ou tiret</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Underline or Underscore</source>
        <translation>Soulignement</translation>
    </message>
    <message>
        <source>Invitation to Transmit</source>
        <translation>Invitation à transmettre</translation>
    </message>
    <message>
        <source>Starting Signal</source>
        <translation>Signal de début</translation>
    </message>
    <message>
        <source>Open Parenthesis</source>
        <translation>Parenthèse ouvrante</translation>
    </message>
    <message>
        <source>Close Parenthesis</source>
        <translation>Parenthèse fermante</translation>
    </message>
    <message>
        <source>Semicolon</source>
        <translation>Point-virgule</translation>
    </message>
    <message>
        <source>End of Work</source>
        <translation>Fin de travail</translation>
    </message>
    <message>
        <source>Understood</source>
        <translation>Compris</translation>
    </message>
    <message>
        <source>Dollar Sign</source>
        <translation>Signe dollar</translation>
    </message>
    <message>
        <source>Colon</source>
        <translation>Deux-points</translation>
    </message>
    <message>
        <source>Apostrophe</source>
        <translation>Apostrophe</translation>
    </message>
    <message>
        <source>Question Mark</source>
        <translation>Point d&apos;interrogation</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>Virgule</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Point</translation>
    </message>
    <message>
        <source>Words Per Minute: 5</source>
        <translation>Mots/minute : 5</translation>
    </message>
    <message>
        <source>Farnsworth Factor:</source>
        <translation>Farnsworth :</translation>
    </message>
    <message>
        <source>Speech</source>
        <translation>Voix</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Muet</translation>
    </message>
    <message>
        <source>Random Word Properties</source>
        <translation>Mots aléatoires</translation>
    </message>
    <message>
        <source>Word Count:</source>
        <translation>Nombre :</translation>
    </message>
    <message>
        <source>Word Size:</source>
        <translation>Longueur :</translation>
    </message>
    <message>
        <source>Static Timer</source>
        <translation>Chronomètre</translation>
    </message>
    <message>
        <source>&amp;Listen</source>
        <translation>É&amp;couter</translation>
    </message>
    <message>
        <source>&amp;Random</source>
        <translation>&amp;Générer</translation>
    </message>
    <message>
        <source>&amp;Text to Morse Code</source>
        <translation>&amp;Texte en morse</translation>
    </message>
    <message>
        <source>&amp;Morse Code to Text</source>
        <translation>&amp;Morse en texte</translation>
    </message>
    <message>
        <source>Farnsworth factor</source>
        <translation>Facteur Farnsworth</translation>
    </message>
    <message>
        <source>Extra dot lengths after each character, 0 to 99</source>
        <translation>Durées de point supplémentaires après chaque caractère, 0 à 99</translation>
    </message>
    <message>
        <source>Word count</source>
        <translation>Nombre de mots</translation>
    </message>
    <message>
        <source>How many random words Random makes</source>
        <translation>Combien de mots aléatoires Générer crée</translation>
    </message>
    <message>
        <source>Word size</source>
        <translation>Longueur des mots</translation>
    </message>
    <message>
        <source>How many characters each random word has</source>
        <translation>Combien de caractères a chaque mot aléatoire</translation>
    </message>
    <message>
        <source>Words per minute</source>
        <translation>Mots par minute</translation>
    </message>
    <message>
        <source>Pitch</source>
        <translation>Hauteur du son</translation>
    </message>
    <message>
        <source>The tone&apos;s pitch in hertz</source>
        <translation>La hauteur du son en hertz</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>The volume of the default sound output</source>
        <translation>Le volume de la sortie son par défaut</translation>
    </message>
    <message>
        <source>Record Session</source>
        <translation>Enregistrer la séance</translation>
    </message>
    <message>
        <source>Records the next session; at its end a file name is asked for</source>
        <translation>Enregistre la prochaine séance ; à la fin, un nom de fichier est demandé</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>The text to play as Morse code</source>
        <translation>Le texte à jouer en morse</translation>
    </message>
    <message>
        <source>Morse code</source>
        <translation>Code morse</translation>
    </message>
    <message>
        <source>The dot-dash notation of the text</source>
        <translation>Le texte en points et traits</translation>
    </message>
    <message>
        <source>Current character</source>
        <translation>Caractère actuel</translation>
    </message>
    <message>
        <source>Next character</source>
        <translation>Caractère suivant</translation>
    </message>
    <message>
        <source>Previous character</source>
        <translation>Caractère précédent</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Horloge</translation>
    </message>
    <message>
        <source>The time played, or the time the text takes</source>
        <translation>Le temps joué, ou la durée du texte</translation>
    </message>
    <message>
        <source>Key follows the tones</source>
        <translation>Le manipulateur suit les tonalités</translation>
    </message>
    <message>
        <source>A click switches the moving key on or off</source>
        <translation>Un clic active ou désactive le manipulateur animé</translation>
    </message>
    <message>
        <source>&lt;center&gt;&lt;h2&gt;Generate Random&lt;/h2&gt;&lt;/center&gt;&lt;br&gt;&lt;hr color=green&gt;&lt;br&gt;&lt;h4&gt;Generates random sequences&lt;br&gt;of characters and groups&lt;br&gt;them into words&lt;/h4&gt;</source>
        <translation>&lt;center&gt;&lt;h2&gt;Texte aléatoire&lt;/h2&gt;&lt;/center&gt;&lt;br&gt;&lt;hr color=green&gt;&lt;br&gt;&lt;h4&gt;Crée des suites aléatoires&lt;br&gt;de caractères et les groupe&lt;br&gt;en mots&lt;/h4&gt;</translation>
    </message>
    <message>
        <source>&lt;center&gt;&lt;h2&gt;Record Session&lt;/h2&gt;&lt;/center&gt;&lt;br&gt;&lt;hr color=green&gt;&lt;br&gt;&lt;h4&gt;Toggles Session Recording&lt;br&gt;Press to record next session&lt;br&gt;At the end of the session&lt;br&gt;You&apos;ll be prompted for a file name&lt;br&gt;To save the recorded session to&lt;/h4&gt;</source>
        <translation>&lt;center&gt;&lt;h2&gt;Enregistrer la séance&lt;/h2&gt;&lt;/center&gt;&lt;br&gt;&lt;hr color=green&gt;&lt;br&gt;&lt;h4&gt;Active ou désactive l&apos;enregistrement&lt;br&gt;Appuyez pour enregistrer la prochaine séance&lt;br&gt;À la fin de la séance&lt;br&gt;un nom de fichier vous sera demandé&lt;br&gt;pour y enregistrer la séance&lt;/h4&gt;</translation>
    </message>
    <message>
        <source>&lt;center&gt;&lt;h2&gt;Pitch Control&lt;/h2&gt;&lt;/center&gt;&lt;br&gt;&lt;hr color=green&gt;&lt;br&gt;&lt;h4&gt;Scroll left to decrease and&lt;br&gt;right to increase pitch.&lt;/h4&gt;</source>
        <translation>&lt;center&gt;&lt;h2&gt;Hauteur du son&lt;/h2&gt;&lt;/center&gt;&lt;br&gt;&lt;hr color=green&gt;&lt;br&gt;&lt;h4&gt;Vers la gauche pour baisser,&lt;br&gt;vers la droite pour monter le son.&lt;/h4&gt;</translation>
    </message>
    <message>
        <source>&lt;center&gt;&lt;h2&gt;Volume Control&lt;/h2&gt;&lt;/center&gt;&lt;br&gt;&lt;hr color=green&gt;&lt;br&gt;&lt;h4&gt;Scroll left to decrease and&lt;br&gt;right to increase volume.&lt;/h4&gt;</source>
        <translation>&lt;center&gt;&lt;h2&gt;Volume&lt;/h2&gt;&lt;/center&gt;&lt;br&gt;&lt;hr color=green&gt;&lt;br&gt;&lt;h4&gt;Vers la gauche pour baisser,&lt;br&gt;vers la droite pour monter le volume.&lt;/h4&gt;</translation>
    </message>
    <message>
        <source>&lt;center&gt;&lt;h2&gt;The Letter %1&lt;/h2&gt;&lt;/center&gt;&lt;br&gt;&lt;hr color=green&gt;&lt;br&gt;&lt;h1&gt; %2 &lt;/h1&gt;</source>
        <translation>&lt;center&gt;&lt;h2&gt;La lettre %1&lt;/h2&gt;&lt;/center&gt;&lt;br&gt;&lt;hr color=green&gt;&lt;br&gt;&lt;h1&gt; %2 &lt;/h1&gt;</translation>
    </message>
    <message>
        <source>The letter %1: %2</source>
        <translation>La lettre %1 : %2</translation>
    </message>
    <message>
        <source>&lt;center&gt;&lt;h2&gt;The Pro Sign %1 (%2)&lt;/h2&gt;&lt;/center&gt;&lt;br&gt;&lt;hr color=green&gt;&lt;br&gt;&lt;h1&gt; %3 %4 &lt;/h1&gt;</source>
        <translation>&lt;center&gt;&lt;h2&gt;Le signe de procédure %1 (%2)&lt;/h2&gt;&lt;/center&gt;&lt;br&gt;&lt;hr color=green&gt;&lt;br&gt;&lt;h1&gt; %3 %4 &lt;/h1&gt;</translation>
    </message>
    <message>
        <source>The pro sign %1 (%2): %3 %4</source>
        <translation>Le signe de procédure %1 (%2) : %3 %4</translation>
    </message>
    <message>
        <source>&lt;center&gt;&lt;h2&gt;The Number %1&lt;/h2&gt;&lt;/center&gt;&lt;br&gt;&lt;hr color=green&gt;&lt;br&gt;&lt;h1&gt; %2 &lt;/h1&gt;</source>
        <translation>&lt;center&gt;&lt;h2&gt;Le chiffre %1&lt;/h2&gt;&lt;/center&gt;&lt;br&gt;&lt;hr color=green&gt;&lt;br&gt;&lt;h1&gt; %2 &lt;/h1&gt;</translation>
    </message>
    <message>
        <source>The number %1: %2</source>
        <translation>Le chiffre %1 : %2</translation>
    </message>
</context>
<context>
    <name>CKeyPicturePart</name>
    <message>
        <source>Key Up</source>
        <translation>Manipulateur relâché</translation>
    </message>
    <message>
        <source>Key Down</source>
        <translation>Manipulateur enfoncé</translation>
    </message>
    <message>
        <source>Key &amp;follows the tones</source>
        <translation>Le manipulateur &amp;suit les tonalités</translation>
    </message>
</context>
<context>
    <name>CListening</name>
    <message>
        <source>&amp;Listen</source>
        <translation>É&amp;couter</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Stop</translation>
    </message>
    <message>
        <source>Set Words/Minute: %1</source>
        <translation>Mots/minute : %1</translation>
    </message>
    <message>
        <source>Pitch: %1</source>
        <translation>Son : %1</translation>
    </message>
    <message>
        <source>Volume: %1</source>
        <translation>Volume : %1</translation>
    </message>
    <message>
        <source>The volume control program %1 could not be started.</source>
        <translation>Le programme de réglage du volume %1 n&apos;a pas pu être lancé.</translation>
    </message>
    <message>
        <source>No volume control program was found. Install one of these: %1.</source>
        <translation>Aucun programme de réglage du volume n&apos;a été trouvé. Installez l&apos;un de ceux-ci : %1.</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Prêt</translation>
    </message>
</context>
<context>
    <name>CLockKeyReader</name>
    <message>
        <source>CAP</source>
        <translation>MAJ</translation>
    </message>
    <message>
        <source>NUM</source>
        <translation>NUM</translation>
    </message>
    <message>
        <source>SCRL</source>
        <translation>DEF</translation>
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
    <message>
        <source>Toolbar</source>
        <translation>Barre d&apos;outils</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>Morse Code</source>
        <translation>Code morse</translation>
    </message>
    <message>
        <source>%1 - Morse Code</source>
        <translation>%1 - Code morse</translation>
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
        <translation>Tous &amp;activés</translation>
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
    <message>
        <source>Print the active document</source>
        <translation>Imprimer le document actif</translation>
    </message>
    <message>
        <source>&amp;Receive...</source>
        <translation>Ré&amp;ception...</translation>
    </message>
    <message>
        <source>Decode Morse code from the sound input, the tutor&apos;s own output or a file</source>
        <translation>Décoder le morse venant de l&apos;entrée son, de la sortie du logiciel ou d&apos;un fichier</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Réception</translation>
    </message>
    <message>
        <source>Call Sign &amp;Test...</source>
        <translation>Test d&apos;&amp;indicatifs...</translation>
    </message>
    <message>
        <source>Copy call signs one at a time at a speed that climbs with each one right</source>
        <translation>Copier des indicatifs un par un, à une vitesse qui monte à chaque indicatif juste</translation>
    </message>
    <message>
        <source>Call Sign Test</source>
        <translation>Test d&apos;indicatifs</translation>
    </message>
    <message>
        <source>Pile-&amp;up...</source>
        <translation>Pile-&amp;up...</translation>
    </message>
    <message>
        <source>Work a pile-up of callers in a contest or a first contact, and see your score</source>
        <translation>Travailler un pile-up d&apos;appelants en concours ou un premier contact, et voir votre score</translation>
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
        <translation>Les sessions de pile-up et le meilleur score</translation>
    </message>
    <message>
        <source>Your best pile-up runs</source>
        <translation>Vos meilleures sessions de pile-up</translation>
    </message>
    <message>
        <source>No pile-up runs yet. Each ended Pile-up run is kept here.</source>
        <translation>Pas encore de session de pile-up. Chaque session terminée est conservée ici.</translation>
    </message>
    <message>
        <source>1 pile-up run</source>
        <translation>1 session de pile-up</translation>
    </message>
    <message>
        <source>%1 pile-up runs</source>
        <translation>%1 sessions de pile-up</translation>
    </message>
    <message>
        <source>%1, %2 minutes on the air. Most points in a run: %3.</source>
        <translation>%1, %2 minutes en l&apos;air. Meilleur score d&apos;une session : %3.</translation>
    </message>
</context>
<context>
    <name>CPileupTopTen</name>
    <message>
        <source>Place</source>
        <translation>Rang</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>Verified of claimed</source>
        <translation>Vérifiés sur déclarés</translation>
    </message>
    <message>
        <source>Rate an hour</source>
        <translation>Cadence par heure</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Activité</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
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
        <translation>Un seul appelant</translation>
    </message>
    <message>
        <source>Plain contact</source>
        <translation>Contact simple</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 sur %2</translation>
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
        <translation>Lancer appel CQ</translation>
    </message>
    <message>
        <source>F2 Exch</source>
        <translation>F2 Échange</translation>
    </message>
    <message>
        <source>Send his call and the exchange</source>
        <translation>Envoyer son indicatif et l&apos;échange</translation>
    </message>
    <message>
        <source>F3 TU</source>
        <translation>F3 TU</translation>
    </message>
    <message>
        <source>Send TU and log the contact</source>
        <translation>Envoyer TU et noter le contact</translation>
    </message>
    <message>
        <source>F4 My call</source>
        <translation>F4 Mon indicatif</translation>
    </message>
    <message>
        <source>Send my call</source>
        <translation>Envoyer mon indicatif</translation>
    </message>
    <message>
        <source>F5 His call</source>
        <translation>F5 Son indicatif</translation>
    </message>
    <message>
        <source>Send his call</source>
        <translation>Envoyer son indicatif</translation>
    </message>
    <message>
        <source>F8 AGN</source>
        <translation>F8 AGN</translation>
    </message>
    <message>
        <source>Ask for a repeat</source>
        <translation>Demander une répétition</translation>
    </message>
    <message>
        <source>Ins Call+Exch</source>
        <translation>Inser Indicatif+Échange</translation>
    </message>
    <message>
        <source>+ TU and log</source>
        <translation>+ TU et noter</translation>
    </message>
    <message>
        <source>Pile-up</source>
        <translation>Pile-up</translation>
    </message>
    <message>
        <source>%1 The keyboard still keys.</source>
        <translation>%1 Le clavier manipule toujours.</translation>
    </message>
    <message>
        <source>The sound output cannot be opened: %1</source>
        <translation>La sortie son ne peut pas être ouverte : %1</translation>
    </message>
    <message>
        <source>Station and band</source>
        <translation>Station et bande</translation>
    </message>
    <message>
        <source>My call sign</source>
        <translation>Mon indicatif</translation>
    </message>
    <message>
        <source>My &amp;call:</source>
        <translation>Mon &amp;indicatif :</translation>
    </message>
    <message>
        <source> wpm</source>
        <translation> mots/min</translation>
    </message>
    <message>
        <source>My speed</source>
        <translation>Ma vitesse</translation>
    </message>
    <message>
        <source>&amp;Speed:</source>
        <translation>&amp;Vitesse :</translation>
    </message>
    <message>
        <source>WPX (report and serial number)</source>
        <translation>WPX (report et numéro de série)</translation>
    </message>
    <message>
        <source>CQ WW (report and zone)</source>
        <translation>CQ WW (report et zone)</translation>
    </message>
    <message>
        <source>Sprint (serial number and name)</source>
        <translation>Sprint (numéro de série et nom)</translation>
    </message>
    <message>
        <source>Single caller, slow</source>
        <translation>Un seul appelant, lent</translation>
    </message>
    <message>
        <source>Plain contact</source>
        <translation>Contact simple</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>&amp;Mode:</source>
        <translation>&amp;Format :</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Activité</translation>
    </message>
    <message>
        <source>&amp;Activity:</source>
        <translation>&amp;Activité :</translation>
    </message>
    <message>
        <source> min</source>
        <translation> min</translation>
    </message>
    <message>
        <source>Length of the run</source>
        <translation>Durée de la session</translation>
    </message>
    <message>
        <source>Le&amp;ngth:</source>
        <translation>Du&amp;rée :</translation>
    </message>
    <message>
        <source>As on the Band page</source>
        <translation>Comme sur la page Bande</translation>
    </message>
    <message>
        <source>Band conditions</source>
        <translation>Conditions de bande</translation>
    </message>
    <message>
        <source>&amp;Band:</source>
        <translation>&amp;Bande :</translation>
    </message>
    <message>
        <source>Keys and function keys</source>
        <translation>Manipulateur et touches de fonction</translation>
    </message>
    <message>
        <source>Function keys only</source>
        <translation>Touches de fonction seulement</translation>
    </message>
    <message>
        <source>Key from</source>
        <translation>Manipuler avec</translation>
    </message>
    <message>
        <source>Keys: the paddles on the Ctrl keys or [ and ], the key picture as a straight key, and the Key page&apos;s MIDI or serial input</source>
        <translation>Manipulateur : les palettes sur les touches Ctrl ou [ et ], l&apos;image du manipulateur comme pioche, et l&apos;entrée MIDI ou série de la page Manipulateur</translation>
    </message>
    <message>
        <source>&amp;Key from:</source>
        <translation>&amp;Manipuler avec :</translation>
    </message>
    <message>
        <source>S&amp;tart</source>
        <translation>&amp;Démarrer</translation>
    </message>
    <message>
        <source>Start the run</source>
        <translation>Démarrer la session</translation>
    </message>
    <message>
        <source>St&amp;op</source>
        <translation>Arrê&amp;ter</translation>
    </message>
    <message>
        <source>Stop the run</source>
        <translation>Arrêter la session</translation>
    </message>
    <message>
        <source>Time of the run</source>
        <translation>Temps de la session</translation>
    </message>
    <message>
        <source>Sound problem</source>
        <translation>Problème de son</translation>
    </message>
    <message>
        <source>Operating</source>
        <translation>Trafic</translation>
    </message>
    <message>
        <source>His call</source>
        <translation>Son indicatif</translation>
    </message>
    <message>
        <source>His exchange</source>
        <translation>Son échange</translation>
    </message>
    <message>
        <source>Ca&amp;ll:</source>
        <translation>Indi&amp;catif :</translation>
    </message>
    <message>
        <source>E&amp;xchange:</source>
        <translation>Éc&amp;hange :</translation>
    </message>
    <message>
        <source>What you keyed</source>
        <translation>Ce que vous avez manipulé</translation>
    </message>
    <message>
        <source>Key problem</source>
        <translation>Problème de manipulateur</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Manipulateur</translation>
    </message>
    <message>
        <source>Press the mouse button on the key, or Space while it has the focus, to key</source>
        <translation>Appuyez sur le bouton de la souris sur le manipulateur, ou sur Espace quand il a le focus, pour manipuler</translation>
    </message>
    <message>
        <source>Log and score</source>
        <translation>Journal et score</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Indicatif</translation>
    </message>
    <message>
        <source>Exchange</source>
        <translation>Échange</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Log of the contacts</source>
        <translation>Journal des contacts</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Rate over the run</source>
        <translation>Cadence sur la session</translation>
    </message>
    <message>
        <source>Your best pile-up runs</source>
        <translation>Vos meilleures sessions de pile-up</translation>
    </message>
    <message>
        <source>Your best r&amp;uns:</source>
        <translation>Vos meille&amp;ures sessions :</translation>
    </message>
    <message>
        <source>Save Scr&amp;ipt...</source>
        <translation>Enre&amp;gistrer le script...</translation>
    </message>
    <message>
        <source>Save the run as a script that plays it again</source>
        <translation>Enregistrer la session comme un script qui la rejoue</translation>
    </message>
    <message>
        <source>Save the Run&apos;s Script</source>
        <translation>Enregistrer le script de la session</translation>
    </message>
    <message>
        <source>Pile-up scripts (*.txt);;All files (*)</source>
        <translation>Scripts de pile-up (*.txt);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>The script %1 could not be saved: %2</source>
        <translation>Le script %1 n&apos;a pas pu être enregistré : %2</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>logged</source>
        <translation>noté</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>correct</translation>
    </message>
    <message>
        <source>wrong call</source>
        <translation>mauvais indicatif</translation>
    </message>
    <message>
        <source>wrong exchange</source>
        <translation>mauvais échange</translation>
    </message>
    <message>
        <source>not in the caller&apos;s log</source>
        <translation>absent du journal de l&apos;appelant</translation>
    </message>
    <message>
        <source>duplicate</source>
        <translation>doublon</translation>
    </message>
    <message>
        <source>wrong call: %1</source>
        <translation>mauvais indicatif : %1</translation>
    </message>
    <message>
        <source>wrong exchange: %1</source>
        <translation>mauvais échange : %1</translation>
    </message>
    <message>
        <source>Claimed: %1</source>
        <translation>Déclarés : %1</translation>
    </message>
    <message>
        <source>Verified: %1</source>
        <translation>Vérifiés : %1</translation>
    </message>
    <message>
        <source>Points: %1</source>
        <translation>Points : %1</translation>
    </message>
    <message>
        <source>Rate: %1 an hour</source>
        <translation>Cadence : %1 par heure</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>The run could not be kept in the practice history.</source>
        <translation>La session n&apos;a pas pu être conservée dans l&apos;historique d&apos;entraînement.</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minutes</translation>
    </message>
    <message>
        <source>Contacts an hour</source>
        <translation>Contacts par heure</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Cadence</translation>
    </message>
    <message>
        <source>Not started</source>
        <translation>Non démarrée</translation>
    </message>
    <message>
        <source>Ended at %1</source>
        <translation>Terminée à %1</translation>
    </message>
    <message>
        <source>The sidetone cannot be heard (%1); keying goes on without it.</source>
        <translation>La tonalité locale ne peut pas être entendue (%1) ; la manipulation continue sans elle.</translation>
    </message>
    <message>
        <source>Sent: %1</source>
        <translation>Envoyé : %1</translation>
    </message>
</context>
<context>
    <name>CPracticeCommands</name>
    <message>
        <source>Please select some characters to use in the generation.</source>
        <translation>Veuillez choisir des caractères pour le texte aléatoire.</translation>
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
        <translation>&amp;Source :</translation>
    </message>
    <message>
        <source>&amp;Hear the new character</source>
        <translation>Écouter le &amp;nouveau caractère</translation>
    </message>
    <message>
        <source>&amp;Lesson:</source>
        <translation>&amp;Leçon :</translation>
    </message>
    <message>
        <source>Characters:</source>
        <translation>Caractères :</translation>
    </message>
    <message>
        <source>Drilled most:</source>
        <translation>Les plus travaillés :</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minutes</translation>
    </message>
    <message>
        <source>groups</source>
        <translation>groupes</translation>
    </message>
    <message>
        <source>Le&amp;ngth:</source>
        <translation>&amp;Durée :</translation>
    </message>
    <message>
        <source>&amp;Character speed (wpm):</source>
        <translation>Vitesse des &amp;caractères (mots/min) :</translation>
    </message>
    <message>
        <source>&amp;Effective speed (wpm):</source>
        <translation>Vitesse &amp;effective (mots/min) :</translation>
    </message>
    <message>
        <source>S&amp;tart</source>
        <translation>Co&amp;mmencer</translation>
    </message>
    <message>
        <source>Type what you hear:</source>
        <translation>Tapez ce que vous entendez :</translation>
    </message>
    <message>
        <source>&amp;Finish</source>
        <translation>&amp;Terminer</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>&amp;Arrêter</translation>
    </message>
    <message>
        <source>&amp;Hear the run again</source>
        <translation>&amp;Réécouter la série</translation>
    </message>
    <message>
        <source>Hear the run again</source>
        <translation>Réécouter la série</translation>
    </message>
    <message>
        <source>Hear the &amp;missed characters</source>
        <translation>Écouter les caractères &amp;manqués</translation>
    </message>
    <message>
        <source>Hear the missed characters</source>
        <translation>Écouter les caractères manqués</translation>
    </message>
    <message>
        <source>&amp;Another run</source>
        <translation>&amp;Une autre série</translation>
    </message>
    <message>
        <source>Select the characters to practise on the form first.</source>
        <translation>Choisissez d&apos;abord dans la fenêtre principale les caractères à travailler.</translation>
    </message>
    <message>
        <source>There is no text to practise.</source>
        <translation>Il n&apos;y a pas de texte à travailler.</translation>
    </message>
    <message>
        <source>Copy as you hear. Once the code has ended, the run waits while you type.</source>
        <translation>Notez à l&apos;écoute. Une fois le code terminé, la série attend tant que vous tapez.</translation>
    </message>
    <message>
        <source>Scoring the copy...</source>
        <translation>Évaluation de la copie...</translation>
    </message>
    <message>
        <source>Not scored: each of the text and the copy may have at most %1 characters (blanks not counted).</source>
        <translation>Non évalué : le texte et la copie peuvent avoir chacun au plus %1 caractères (espaces non comptés).</translation>
    </message>
    <message>
        <source>The run could not be kept in the practice history: %1</source>
        <translation>La série n&apos;a pas pu être conservée dans l&apos;historique : %1</translation>
    </message>
    <message>
        <source>Accuracy: %1</source>
        <translation>Précision : %1</translation>
    </message>
    <message>
        <source>Sent %1, correct %2, substituted %3, dropped %4, inserted %5</source>
        <translation>Envoyés %1, justes %2, remplacés %3, omis %4, ajoutés %5</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Envoyé</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Noté</translation>
    </message>
    <message>
        <source>%1 copied as %2: %3</source>
        <translation>%1 noté comme %2 : %3</translation>
    </message>
    <message>
        <source>No confusions.</source>
        <translation>Aucune confusion.</translation>
    </message>
    <message>
        <source>Confusions: </source>
        <translation>Confusions : </translation>
    </message>
    <message>
        <source>&amp;Next lesson (%1)</source>
        <translation>Leçon &amp;suivante (%1)</translation>
    </message>
    <message>
        <source>T&amp;ry again</source>
        <translation>Ré&amp;essayer</translation>
    </message>
    <message>
        <source>Letters, in common words</source>
        <translation>Lettres, dans des mots courants</translation>
    </message>
    <message>
        <source>The form&apos;s text box is empty: put the text to practise there.</source>
        <translation>La zone de texte de la fenêtre principale est vide : mettez-y le texte à travailler.</translation>
    </message>
    <message>
        <source>No characters are selected on the form: select the ones to practise there.</source>
        <translation>Aucun caractère n&apos;est choisi dans la fenêtre principale : choisissez-y ceux à travailler.</translation>
    </message>
    <message>
        <source>Above the character speed: the run plays at %1 wpm.</source>
        <translation>Au-dessus de la vitesse des caractères : la série est jouée à %1 mots/min.</translation>
    </message>
    <message>
        <source>The run waits for the end of the word. Type a blank after it, or Finish.</source>
        <translation>La série attend la fin du mot. Tapez une espace après, ou Terminer.</translation>
    </message>
    <message numerus="yes">
        <source>The run ends in %n s unless you type on; Finish ends it now.</source>
        <translation>
            <numerusform>La série se termine dans %n s si vous ne tapez plus ; Terminer la termine tout de suite.</numerusform>
            <numerusform>La série se termine dans %n s si vous ne tapez plus ; Terminer la termine tout de suite.</numerusform>
        </translation>
    </message>
    <message>
        <source>A run is going on. Score it as far as it went, or discard it?</source>
        <translation>Une série est en cours. L&apos;évaluer jusqu&apos;où elle est allée, ou l&apos;abandonner ?</translation>
    </message>
    <message>
        <source>&amp;Score the run</source>
        <translation>&amp;Noter la série</translation>
    </message>
    <message>
        <source>Score the run</source>
        <translation>Noter la série</translation>
    </message>
    <message>
        <source>&amp;Discard the run</source>
        <translation>&amp;Abandonner la série</translation>
    </message>
    <message>
        <source>Discard the run</source>
        <translation>Abandonner la série</translation>
    </message>
    <message>
        <source>&amp;Go on copying</source>
        <translation>&amp;Continuer à noter</translation>
    </message>
    <message>
        <source>Go on copying</source>
        <translation>Continuer à noter</translation>
    </message>
    <message>
        <source>A lesson is passed with %1 % or more over at least %2 characters.</source>
        <translation>Une leçon est réussie avec %1 % ou plus sur au moins %2 caractères.</translation>
    </message>
    <message numerus="yes">
        <source>This run of %n characters passed.</source>
        <translation>
            <numerusform>Cette série de %n caractère est réussie.</numerusform>
            <numerusform>Cette série de %n caractères est réussie.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This run of %n characters is too short to pass.</source>
        <translation>
            <numerusform>Cette série de %n caractère est trop courte pour réussir.</numerusform>
            <numerusform>Cette série de %n caractères est trop courte pour réussir.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This run of %n characters is below the pass mark.</source>
        <translation>
            <numerusform>Cette série de %n caractère est sous le seuil de réussite.</numerusform>
            <numerusform>Cette série de %n caractères est sous le seuil de réussite.</numerusform>
        </translation>
    </message>
    <message>
        <source>Text box</source>
        <translation>Zone de texte</translation>
    </message>
    <message>
        <source>Koch lesson</source>
        <translation>Leçon Koch</translation>
    </message>
    <message>
        <source>Drill</source>
        <translation>Exercice ciblé</translation>
    </message>
    <message>
        <source>Random groups</source>
        <translation>Groupes aléatoires</translation>
    </message>
    <message>
        <source>Call signs</source>
        <translation>Indicatifs</translation>
    </message>
    <message>
        <source>Common words</source>
        <translation>Mots courants</translation>
    </message>
</context>
<context>
    <name>CPropPageBand</name>
    <message>
        <source>Please enter a whole number between 0 and %1 (0 for a fresh draw each time).</source>
        <translation>Veuillez saisir un nombre entier entre 0 et %1 (0 pour un nouveau tirage à chaque fois).</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Propre</translation>
    </message>
    <message>
        <source>Quiet band</source>
        <translation>Bande calme</translation>
    </message>
    <message>
        <source>Noisy band</source>
        <translation>Bande bruyante</translation>
    </message>
    <message>
        <source>Contest</source>
        <translation>Concours</translation>
    </message>
    <message>
        <source>Mobile with fading</source>
        <translation>Mobile avec fading</translation>
    </message>
    <message>
        <source>Band</source>
        <translation>Bande</translation>
    </message>
    <message>
        <source>Conditions:</source>
        <translation>Conditions :</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>Signal to noise (dB):</source>
        <translation>Signal/bruit (dB) :</translation>
    </message>
    <message>
        <source>-10 to 30 dB, in the bandwidth below</source>
        <translation>-10 à 30 dB, dans la largeur de bande ci-dessous</translation>
    </message>
    <message>
        <source>In a bandwidth (Hz):</source>
        <translation>Sur une bande de (Hz) :</translation>
    </message>
    <message>
        <source>100 to 3000 Hz</source>
        <translation>100 à 3000 Hz</translation>
    </message>
    <message>
        <source>Receiver filter (Hz):</source>
        <translation>Filtre du récepteur (Hz) :</translation>
    </message>
    <message>
        <source>A filter of this width around the tone, 100 to 3000 Hz; 0 for none</source>
        <translation>Un filtre de cette largeur autour de la tonalité, 100 à 3000 Hz ; 0 pour aucun</translation>
    </message>
    <message>
        <source>Other stations:</source>
        <translation>Autres stations :</translation>
    </message>
    <message>
        <source>0 to 5 stations beside the one to copy</source>
        <translation>0 à 5 stations à côté de celle à noter</translation>
    </message>
    <message>
        <source>Pitch drift (Hz):</source>
        <translation>Dérive (Hz) :</translation>
    </message>
    <message>
        <source>0 to 50 Hz</source>
        <translation>0 à 50 Hz</translation>
    </message>
    <message>
        <source>Uneven sending (%):</source>
        <translation>Main irrégulière (%) :</translation>
    </message>
    <message>
        <source>0 to 40 % spread of element and gap lengths</source>
        <translation>0 à 40 % de dispersion des durées des signaux et des espaces</translation>
    </message>
    <message>
        <source>Fading:</source>
        <translation>Fading :</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Slow and deep</source>
        <translation>Lent et profond</translation>
    </message>
    <message>
        <source>Fast and shallow</source>
        <translation>Rapide et léger</translation>
    </message>
    <message>
        <source>Static crashes</source>
        <translation>Parasites (QRN)</translation>
    </message>
    <message>
        <source>Seed:</source>
        <translation>Graine :</translation>
    </message>
    <message>
        <source>The same seed gives the same sound every time; 0 for a fresh draw each time</source>
        <translation>La même graine donne le même son à chaque fois ; 0 pour un nouveau tirage à chaque fois</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation>Valeurs par défaut</translation>
    </message>
</context>
<context>
    <name>CPropPageKey</name>
    <message>
        <source>Straight key</source>
        <translation>Pioche</translation>
    </message>
    <message>
        <source>Iambic A</source>
        <translation>Iambique A</translation>
    </message>
    <message>
        <source>Iambic B</source>
        <translation>Iambique B</translation>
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
        <translation>Le manipulateur sonne tant qu’il est enfoncé ; la main fait le rythme</translation>
    </message>
    <message>
        <source>Squeezing both paddles alternates dits and dahs; releasing ends the element being sent</source>
        <translation>Serrer les deux palettes alterne tis et tahs ; relâcher termine l’élément en cours</translation>
    </message>
    <message>
        <source>As iambic A, and releasing a squeeze during an element adds the opposite element</source>
        <translation>Comme iambique A, et relâcher pendant un élément ajoute l’élément opposé</translation>
    </message>
    <message>
        <source>While both paddles are held, the last one pressed wins</source>
        <translation>Tant que les deux palettes sont tenues, la dernière pressée l’emporte</translation>
    </message>
    <message>
        <source>The dit paddle sends dits by itself; dahs are keyed by hand</source>
        <translation>La palette des tis envoie les tis toute seule ; les tahs sont faits à la main</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Manipulateur</translation>
    </message>
    <message>
        <source>Key or paddles on</source>
        <translation>Manipulateur ou palettes sur</translation>
    </message>
    <message>
        <source>&amp;Keyboard</source>
        <translation>&amp;Clavier</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Clavier</translation>
    </message>
    <message>
        <source>Space or Enter as a straight key, Left and Right Ctrl or [ and ] as paddles, while Send Practice has the focus</source>
        <translation>Espace ou Entrée comme pioche, Ctrl gauche et droite ou [ et ] comme palettes, tant que Manipulation a le focus</translation>
    </message>
    <message>
        <source>MIDI &amp;adapter</source>
        <translation>Adaptateur M&amp;IDI</translation>
    </message>
    <message>
        <source>MIDI adapter</source>
        <translation>Adaptateur MIDI</translation>
    </message>
    <message>
        <source>A USB keyer adapter that sends MIDI notes, through the ALSA sequencer</source>
        <translation>Un adaptateur USB de manipulateur qui envoie des notes MIDI, par le séquenceur ALSA</translation>
    </message>
    <message>
        <source>&amp;Serial port</source>
        <translation>Port &amp;série</translation>
    </message>
    <message>
        <source>Serial port</source>
        <translation>Port série</translation>
    </message>
    <message>
        <source>Paddles on DSR (dit) and CTS (dah), or a straight key on DSR</source>
        <translation>Palettes sur DSR (ti) et CTS (tah), ou une pioche sur DSR</translation>
    </message>
    <message>
        <source>MIDI port</source>
        <translation>Port MIDI</translation>
    </message>
    <message>
        <source>MIDI &amp;port:</source>
        <translation>&amp;Port MIDI :</translation>
    </message>
    <message>
        <source>Serial device</source>
        <translation>Périphérique série</translation>
    </message>
    <message>
        <source>Serial &amp;device:</source>
        <translation>Périp&amp;hérique série :</translation>
    </message>
    <message>
        <source>Re&amp;fresh</source>
        <translation>Actualis&amp;er</translation>
    </message>
    <message>
        <source>Refresh the lists of ports</source>
        <translation>Actualiser les listes de ports</translation>
    </message>
    <message>
        <source>Lists the ports again, after an adapter was plugged in</source>
        <translation>Liste à nouveau les ports, après le branchement d’un adaptateur</translation>
    </message>
    <message>
        <source>S&amp;wap the paddles (dit on the right)</source>
        <translation>In&amp;verser les palettes (ti à droite)</translation>
    </message>
    <message>
        <source>Swap the paddles</source>
        <translation>Inverser les palettes</translation>
    </message>
    <message>
        <source>Keyer mode</source>
        <translation>Mode du manipulateur</translation>
    </message>
    <message>
        <source>Keyer m&amp;ode:</source>
        <translation>&amp;Mode :</translation>
    </message>
    <message>
        <source>Weight in percent</source>
        <translation>Poids en pour cent</translation>
    </message>
    <message>
        <source>The share of a dit and its gap that sounds: 50 is even, more is heavier; 25 to 75</source>
        <translation>La part d’un ti et de son espace qui sonne : 50 est équilibré, plus est plus lourd ; 25 à 75</translation>
    </message>
    <message>
        <source>W&amp;eight (%):</source>
        <translation>P&amp;oids (%) :</translation>
    </message>
    <message>
        <source>Dah to dit ratio</source>
        <translation>Rapport tah sur ti</translation>
    </message>
    <message>
        <source>How many dits long a dah is: 3.0 is standard; 2.0 to 4.5</source>
        <translation>Combien de tis dure un tah : 3.0 est la norme ; 2.0 à 4.5</translation>
    </message>
    <message>
        <source>Dah:dit &amp;ratio:</source>
        <translation>&amp;Rapport tah:ti :</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation>Valeurs par défaut</translation>
    </message>
    <message>
        <source>Reset the keyer to its defaults</source>
        <translation>Remettre le manipulateur à ses valeurs par défaut</translation>
    </message>
    <message>
        <source>%1 (not found)</source>
        <translation>%1 (introuvable)</translation>
    </message>
    <message>
        <source>(none found)</source>
        <translation>(aucun trouvé)</translation>
    </message>
    <message>
        <source>Please enter a number between %1 and %2.</source>
        <translation>Veuillez saisir un nombre entre %1 et %2.</translation>
    </message>
</context>
<context>
    <name>CPropPageSound</name>
    <message>
        <source>Sound</source>
        <translation>Son</translation>
    </message>
    <message>
        <source>Timing:</source>
        <translation>Rythme :</translation>
    </message>
    <message>
        <source>Tutor</source>
        <translation>Tuteur</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>The tutor&apos;s own spacing: two dots between the characters of a word, Farnsworth as extra dots</source>
        <translation>L’espacement propre au tuteur : deux points entre les caractères d’un mot, Farnsworth en points supplémentaires</translation>
    </message>
    <message>
        <source>International timing: PARIS of 50 units, letter gaps of 3 and word gaps of 7, Farnsworth by the ARRL formula</source>
        <translation>Rythme international : PARIS de 50 unités, espaces de 3 entre lettres et de 7 entre mots, Farnsworth selon la formule de l’ARRL</translation>
    </message>
    <message>
        <source>Effective WPM:</source>
        <translation>Mots/min effectifs :</translation>
    </message>
    <message>
        <source>Standard timing: the overall speed, with the characters at the form&apos;s speed; 0 for the same speed</source>
        <translation>Rythme standard : la vitesse globale, les caractères à la vitesse de la fenêtre principale ; 0 pour la même vitesse</translation>
    </message>
    <message>
        <source>Shaped keying (no clicks)</source>
        <translation>Manipulation adoucie (sans clics)</translation>
    </message>
    <message>
        <source>Rise and fall (ms):</source>
        <translation>Montée et descente (ms) :</translation>
    </message>
    <message>
        <source>Lead-in silence (ms):</source>
        <translation>Silence initial (ms) :</translation>
    </message>
    <message>
        <source>Silence before the first element, so that a headset that wakes on sound hears the first dot</source>
        <translation>Silence avant le premier élément, pour qu’un casque qui se réveille au son entende le premier point</translation>
    </message>
    <message>
        <source>Record Session records:</source>
        <translation>Enregistrement de :</translation>
    </message>
    <message>
        <source>The default input</source>
        <translation>L’entrée par défaut</translation>
    </message>
    <message>
        <source>The tutor&apos;s own sound</source>
        <translation>Le son du tuteur lui-même</translation>
    </message>
    <message>
        <source>Don&apos;t ask where session recordings go</source>
        <translation>Ne pas demander où vont les enregistrements</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation>Valeurs par défaut</translation>
    </message>
</context>
<context>
    <name>CPropPageSpeech</name>
    <message>
        <source>Speech</source>
        <translation>Voix</translation>
    </message>
    <message>
        <source>All uints measured in milli seconds</source>
        <translation>Toutes les valeurs en millisecondes</translation>
    </message>
    <message>
        <source>Delay speach after code by :</source>
        <translation>Retarder la voix après le code de :</translation>
    </message>
    <message>
        <source>Actors</source>
        <translation>Voix</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation>Valeurs par défaut</translation>
    </message>
    <message>
        <source>%1 (espeak-ng %2)</source>
        <translation>%1 (espeak-ng %2)</translation>
    </message>
    <message>
        <source>US man</source>
        <translation>Homme US</translation>
    </message>
    <message>
        <source>American man</source>
        <translation>Homme américain</translation>
    </message>
    <message>
        <source>UK man</source>
        <translation>Homme UK</translation>
    </message>
    <message>
        <source>British man</source>
        <translation>Homme britannique</translation>
    </message>
    <message>
        <source>Scottish</source>
        <translation>Écossais</translation>
    </message>
    <message>
        <source>Scottish man</source>
        <translation>Homme écossais</translation>
    </message>
    <message>
        <source>Caribbean</source>
        <translation>Caribéen</translation>
    </message>
    <message>
        <source>Caribbean man</source>
        <translation>Homme caribéen</translation>
    </message>
    <message>
        <source>US woman</source>
        <translation>Femme US</translation>
    </message>
    <message>
        <source>American woman</source>
        <translation>Femme américaine</translation>
    </message>
    <message>
        <source>UK woman</source>
        <translation>Femme UK</translation>
    </message>
    <message>
        <source>British woman</source>
        <translation>Femme britannique</translation>
    </message>
    <message>
        <source>Robot</source>
        <translation>Robot</translation>
    </message>
    <message>
        <source>Whisper</source>
        <translation>Murmure</translation>
    </message>
    <message>
        <source>Lancashire</source>
        <translation>Lancashire</translation>
    </message>
    <message>
        <source>Lancashire man, deep</source>
        <translation>Homme du Lancashire, grave</translation>
    </message>
</context>
<context>
    <name>CPropPageSpeed</name>
    <message>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>All uints measured in milli seconds</source>
        <translation>Toutes les valeurs en millisecondes</translation>
    </message>
    <message>
        <source>Dit Speed:</source>
        <translation>Durée du ti :</translation>
    </message>
    <message>
        <source>Dah Speed:</source>
        <translation>Durée du tah :</translation>
    </message>
    <message>
        <source>Char to Char:</source>
        <translation>Entre caractères :</translation>
    </message>
    <message>
        <source>Next Word:</source>
        <translation>Entre mots :</translation>
    </message>
    <message>
        <source>Tone MHz:</source>
        <translation>Tonalité (Hz) :</translation>
    </message>
    <message>
        <source>Words per min:</source>
        <translation>Mots/min :</translation>
    </message>
    <message>
        <source>Fransworth 5 WPM</source>
        <translation>Farnsworth 5 mots/min</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation>Valeurs par défaut</translation>
    </message>
</context>
<context>
    <name>CPropertyPage</name>
    <message>
        <source>0 for no filter</source>
        <translation>0 pour aucun filtre</translation>
    </message>
    <message>
        <source>0 for none</source>
        <translation>0 pour aucun</translation>
    </message>
    <message>
        <source>0 for an even hand</source>
        <translation>0 pour une main régulière</translation>
    </message>
    <message>
        <source>0 for the character speed</source>
        <translation>0 pour la vitesse des caractères</translation>
    </message>
</context>
<context>
    <name>CQuillonApp</name>
    <message>
        <source>The settings file &quot;%1&quot; is not a regular file: Quillon starts with the default settings and keeps no changes this time.</source>
        <translation>Le fichier de paramètres « %1 » n’est pas un fichier ordinaire : Quillon démarre avec les paramètres par défaut et ne garde aucune modification cette fois.</translation>
    </message>
</context>
<context>
    <name>CQuillonDoc</name>
    <message>
        <source>Save Changes?</source>
        <translation>Enregistrer les modifications ?</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sans titre</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>Enregistrer les modifications de %1 ?</translation>
    </message>
    <message>
        <source>Morse Code Configuration</source>
        <translation>Paramètres du code morse</translation>
    </message>
    <message>
        <source>All code files (*.code)</source>
        <translation>Tous les fichiers de code (*.code)</translation>
    </message>
    <message>
        <source>Morse Code Files (*.code)</source>
        <translation>Fichiers de code morse (*.code)</translation>
    </message>
</context>
<context>
    <name>CQuillonView</name>
    <message>
        <source>There are no MIDI output devices.</source>
        <translation>Il n&apos;y a aucun périphérique de sortie MIDI.</translation>
    </message>
</context>
<context>
    <name>CReceiveWindow</name>
    <message>
        <source>Sound input</source>
        <translation>Entrée son</translation>
    </message>
    <message>
        <source>The tutor&apos;s own output</source>
        <translation>Sortie du logiciel</translation>
    </message>
    <message>
        <source>A sound file</source>
        <translation>Un fichier son</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Chercher</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Réception</translation>
    </message>
    <message>
        <source>Text heard</source>
        <translation>Texte entendu</translation>
    </message>
    <message>
        <source>&amp;Text heard:</source>
        <translation>&amp;Texte entendu :</translation>
    </message>
    <message>
        <source>Notices</source>
        <translation>Avis</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Démarrer</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Cl&amp;ear</source>
        <translation>&amp;Effacer</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Cl&amp;ose</source>
        <translation>Fe&amp;rmer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Listen to</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>&amp;Listen to:</source>
        <translation>&amp;Source :</translation>
    </message>
    <message>
        <source>Sound file</source>
        <translation>Fichier son</translation>
    </message>
    <message>
        <source>C&amp;hoose file...</source>
        <translation>&amp;Choisir un fichier...</translation>
    </message>
    <message>
        <source>Choose a sound file</source>
        <translation>Choisir un fichier son</translation>
    </message>
    <message>
        <source>Decode the whole file &amp;at once</source>
        <translation>Décoder tout le fichier &amp;immédiatement</translation>
    </message>
    <message>
        <source>Decode the whole file at once</source>
        <translation>Décoder tout le fichier immédiatement</translation>
    </message>
    <message>
        <source>Read the file twice as fast as it can be, rather than as it plays</source>
        <translation>Lire le fichier deux fois aussi vite que possible, plutôt qu&apos;au rythme de la lecture</translation>
    </message>
    <message>
        <source>&amp;File:</source>
        <translation>&amp;Fichier :</translation>
    </message>
    <message>
        <source>Pitch hint</source>
        <translation>Tonalité indicative</translation>
    </message>
    <message>
        <source> Hz</source>
        <translation> Hz</translation>
    </message>
    <message>
        <source>Speed hint</source>
        <translation>Vitesse indicative</translation>
    </message>
    <message>
        <source> wpm</source>
        <translation> mots/min</translation>
    </message>
    <message>
        <source>&amp;Pitch:</source>
        <translation>T&amp;onalité :</translation>
    </message>
    <message>
        <source>Spee&amp;d:</source>
        <translation>&amp;Vitesse :</translation>
    </message>
    <message>
        <source>Pitch heard</source>
        <translation>Tonalité entendue</translation>
    </message>
    <message>
        <source>Speed heard</source>
        <translation>Vitesse entendue</translation>
    </message>
    <message>
        <source>Signal to noise ratio</source>
        <translation>Rapport signal sur bruit</translation>
    </message>
    <message>
        <source>Choose a Sound File</source>
        <translation>Choisir un fichier son</translation>
    </message>
    <message>
        <source>Sound files (*.wav *.flac *.ogg *.oga *.mp3);;All files (*)</source>
        <translation>Fichiers son (*.wav *.flac *.ogg *.oga *.mp3);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>There is no sound input to listen to.</source>
        <translation>Il n&apos;y a pas d&apos;entrée son à écouter.</translation>
    </message>
    <message>
        <source>The sound cannot be listened to: %1</source>
        <translation>Le son ne peut pas être écouté : %1</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 ne peut pas être lu : %2</translation>
    </message>
    <message>
        <source>%1 could not be read to its end: %2</source>
        <translation>%1 n&apos;a pas pu être lu jusqu&apos;au bout : %2</translation>
    </message>
    <message>
        <source>The sound server stopped the sound input: %1</source>
        <translation>Le serveur de son a arrêté l&apos;entrée son : %1</translation>
    </message>
    <message>
        <source>Pitch: %1 Hz</source>
        <translation>Tonalité : %1 Hz</translation>
    </message>
    <message>
        <source>Pitch: not heard</source>
        <translation>Tonalité : non entendue</translation>
    </message>
    <message>
        <source>Speed: %1 wpm</source>
        <translation>Vitesse : %1 mots/min</translation>
    </message>
    <message>
        <source>Signal to noise: %1 dB in 3 kHz</source>
        <translation>Signal sur bruit : %1 dB dans 3 kHz</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>&amp;Arrêter</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
</context>
<context>
    <name>CRecognitionStatsTab</name>
    <message>
        <source>The latest recognition drill&apos;s figures</source>
        <translation>Les chiffres du dernier exercice de reconnaissance</translation>
    </message>
    <message>
        <source>Character or word</source>
        <translation>Caractère ou mot</translation>
    </message>
    <message>
        <source>&amp;Character:</source>
        <translation>&amp;Caractère :</translation>
    </message>
    <message>
        <source>Median response time of each day</source>
        <translation>Temps de réponse médian de chaque jour</translation>
    </message>
    <message>
        <source>No recognition drills yet</source>
        <translation>Pas encore d’exercice de reconnaissance</translation>
    </message>
    <message>
        <source>1 recognition drill</source>
        <translation>1 exercice de reconnaissance</translation>
    </message>
    <message>
        <source>%1 recognition drills</source>
        <translation>%1 exercices de reconnaissance</translation>
    </message>
    <message>
        <source>no right answer</source>
        <translation>aucune bonne réponse</translation>
    </message>
    <message>
        <source>median response %1 ms</source>
        <translation>réponse médiane %1 ms</translation>
    </message>
    <message>
        <source>%1. The latest, %2: %3 of %4 right, %5, %6 to %7 wpm.</source>
        <translation>%1. Le dernier, %2 : %3 sur %4 justes, %5, %6 à %7 mots/min.</translation>
    </message>
    <message>
        <source>Every item</source>
        <translation>Tous les éléments</translation>
    </message>
    <message>
        <source>No recognition drills yet. Each finished drill of Instant Recognition is kept here.</source>
        <translation>Pas encore d’exercice de reconnaissance. Chaque exercice terminé de Reconnaissance instantanée est conservé ici.</translation>
    </message>
    <message>
        <source>No recognition drills in this period</source>
        <translation>Aucun exercice de reconnaissance sur cette période</translation>
    </message>
    <message>
        <source>No right answers in this period</source>
        <translation>Aucune bonne réponse sur cette période</translation>
    </message>
    <message>
        <source>Median response time</source>
        <translation>Temps de réponse médian</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Milliseconds</source>
        <translation>Millisecondes</translation>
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
        <translation>Reconnaissance instantanée</translation>
    </message>
    <message>
        <source>Items to drill</source>
        <translation>Éléments à travailler</translation>
    </message>
    <message>
        <source>A Koch lesson&apos;s characters</source>
        <translation>Les caractères d’une leçon Koch</translation>
    </message>
    <message>
        <source>The characters selected on the form</source>
        <translation>Les caractères choisis dans la fenêtre principale</translation>
    </message>
    <message>
        <source>Short words</source>
        <translation>Mots courts</translation>
    </message>
    <message>
        <source>Koch lesson</source>
        <translation>Leçon Koch</translation>
    </message>
    <message>
        <source>Character speed in words per minute</source>
        <translation>Vitesse des caractères en mots par minute</translation>
    </message>
    <message>
        <source>Length of the drill in minutes</source>
        <translation>Durée de l’exercice en minutes</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Démarrer</translation>
    </message>
    <message>
        <source>Start the drill</source>
        <translation>Commencer l’exercice</translation>
    </message>
    <message>
        <source>&amp;Drill:</source>
        <translation>&amp;Exercice :</translation>
    </message>
    <message>
        <source>Koch &amp;lesson:</source>
        <translation>&amp;Leçon Koch :</translation>
    </message>
    <message>
        <source>Character &amp;speed (wpm):</source>
        <translation>&amp;Vitesse des caractères (mots/min) :</translation>
    </message>
    <message>
        <source>&amp;Minutes:</source>
        <translation>&amp;Minutes :</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>Votre réponse</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>&amp;Arrêter</translation>
    </message>
    <message>
        <source>Stop the drill</source>
        <translation>Arrêter l’exercice</translation>
    </message>
    <message>
        <source>&amp;Answer:</source>
        <translation>&amp;Réponse :</translation>
    </message>
    <message>
        <source>Each item&apos;s accuracy and response time</source>
        <translation>Précision et temps de réponse de chaque élément</translation>
    </message>
    <message>
        <source>Median response time of each item, the slowest first</source>
        <translation>Temps de réponse médian de chaque élément, le plus lent d’abord</translation>
    </message>
    <message>
        <source>Accuracy of each item, the slowest first</source>
        <translation>Précision de chaque élément, le plus lent d’abord</translation>
    </message>
    <message>
        <source>&amp;New drill</source>
        <translation>&amp;Nouvel exercice</translation>
    </message>
    <message>
        <source>Set up a new drill</source>
        <translation>Préparer un nouvel exercice</translation>
    </message>
    <message>
        <source>No characters are selected on the form.</source>
        <translation>Aucun caractère n&apos;est choisi dans la fenêtre principale.</translation>
    </message>
    <message>
        <source>First your typing speed: press the key shown, %1 of %2: %3</source>
        <translation>D’abord votre vitesse de frappe : appuyez sur la touche indiquée, %1 sur %2 : %3</translation>
    </message>
    <message>
        <source>Type each item as soon as you know it; a word ends with Enter.</source>
        <translation>Tapez chaque élément dès que vous le reconnaissez ; un mot se termine par Entrée.</translation>
    </message>
    <message>
        <source>%1 answered, %2 wpm</source>
        <translation>%1 répondus, %2 mots/min</translation>
    </message>
    <message>
        <source>%1: %2 % right, never right</source>
        <translation>%1 : %2 % justes, jamais juste</translation>
    </message>
    <message>
        <source>%1: %2 % right, %3 ms</source>
        <translation>%1 : %2 % justes, %3 ms</translation>
    </message>
    <message>
        <source>%1 of %2 right, %3 to %4 wpm. The slowest first: %5.</source>
        <translation>%1 sur %2 justes, %3 à %4 mots/min. Les plus lents d’abord : %5.</translation>
    </message>
    <message>
        <source>Median response time (ms)</source>
        <translation>Temps de réponse médian (ms)</translation>
    </message>
    <message>
        <source>Accuracy (%)</source>
        <translation>Précision (%)</translation>
    </message>
</context>
<context>
    <name>CRecording</name>
    <message>
        <source>All wave files (*.wav)</source>
        <translation>Tous les fichiers wave (*.wav)</translation>
    </message>
    <message>
        <source>Session Recording is ON</source>
        <translation>Enregistrement de la séance ACTIVÉ</translation>
    </message>
    <message>
        <source>Session Recording is OFF</source>
        <translation>Enregistrement de la séance DÉSACTIVÉ</translation>
    </message>
    <message>
        <source>Format not supported</source>
        <translation>Format non pris en charge</translation>
    </message>
</context>
<context>
    <name>CSendPracticeWindow</name>
    <message>
        <source>Text box</source>
        <translation>Zone de texte</translation>
    </message>
    <message>
        <source>Koch lesson</source>
        <translation>Leçon Koch</translation>
    </message>
    <message>
        <source>Common words</source>
        <translation>Mots courants</translation>
    </message>
    <message>
        <source>Call signs</source>
        <translation>Indicatifs</translation>
    </message>
    <message>
        <source>Random groups</source>
        <translation>Groupes aléatoires</translation>
    </message>
    <message>
        <source>Send Practice</source>
        <translation>Manipulation</translation>
    </message>
    <message>
        <source>%1 The keyboard still keys.</source>
        <translation>%1 Le clavier manipule toujours.</translation>
    </message>
    <message>
        <source>Text to send from</source>
        <translation>D’où vient le texte à manipuler</translation>
    </message>
    <message>
        <source>&amp;Source:</source>
        <translation>&amp;Source :</translation>
    </message>
    <message>
        <source>&amp;Lesson:</source>
        <translation>&amp;Leçon :</translation>
    </message>
    <message>
        <source>Groups to send</source>
        <translation>Groupes à manipuler</translation>
    </message>
    <message>
        <source>&amp;Groups:</source>
        <translation>&amp;Groupes :</translation>
    </message>
    <message>
        <source>New &amp;text</source>
        <translation>&amp;Nouveau texte</translation>
    </message>
    <message>
        <source>New text</source>
        <translation>Nouveau texte</translation>
    </message>
    <message>
        <source>Draw a new text to send from the chosen source</source>
        <translation>Tirer un nouveau texte de la source choisie</translation>
    </message>
    <message>
        <source>Text to send</source>
        <translation>Texte à manipuler</translation>
    </message>
    <message>
        <source>Te&amp;xt to send:</source>
        <translation>Te&amp;xte à manipuler :</translation>
    </message>
    <message>
        <source>Your sending, decoded</source>
        <translation>Votre manipulation, décodée</translation>
    </message>
    <message>
        <source>Key with Space or Enter, or with the Ctrl keys or the brackets as paddles</source>
        <translation>Manipulez avec Espace ou Entrée, ou avec les touches Ctrl ou les crochets comme palettes</translation>
    </message>
    <message>
        <source>&amp;Your sending:</source>
        <translation>&amp;Votre manipulation :</translation>
    </message>
    <message>
        <source>Speed sent</source>
        <translation>Vitesse manipulée</translation>
    </message>
    <message>
        <source>Notices</source>
        <translation>Avis</translation>
    </message>
    <message>
        <source>&amp;Finish</source>
        <translation>&amp;Terminer</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Terminer</translation>
    </message>
    <message>
        <source>Score what you sent against the text and show your fist</source>
        <translation>Comparer ce que vous avez manipulé au texte et montrer votre manipulation</translation>
    </message>
    <message>
        <source>Save &amp;key events...</source>
        <translation>Enregistrer les &amp;frappes...</translation>
    </message>
    <message>
        <source>Save key events</source>
        <translation>Enregistrer les frappes</translation>
    </message>
    <message>
        <source>Write the run&apos;s key presses and releases to a file</source>
        <translation>Écrire dans un fichier les appuis et relâchements de la série</translation>
    </message>
    <message>
        <source>&amp;Another run</source>
        <translation>&amp;Une autre série</translation>
    </message>
    <message>
        <source>Another run</source>
        <translation>Une autre série</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Fe&amp;rmer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>Précision</translation>
    </message>
    <message>
        <source>Text and your sending, side by side</source>
        <translation>Le texte et votre manipulation, côte à côte</translation>
    </message>
    <message>
        <source>Your fist</source>
        <translation>Votre manipulation</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Manipulateur</translation>
    </message>
    <message>
        <source>Press the mouse button on the key, or Space while it has the focus, to send</source>
        <translation>Pour manipuler, appuyez sur le bouton de la souris sur le manipulateur, ou sur Espace quand il a le focus</translation>
    </message>
    <message>
        <source>Sending at %1 wpm</source>
        <translation>Manipulation à %1 mots/min</translation>
    </message>
    <message>
        <source>The form&apos;s text box is empty: put the text to send there.</source>
        <translation>La zone de texte de la fenêtre principale est vide : mettez-y le texte à manipuler.</translation>
    </message>
    <message>
        <source>Scoring what you sent...</source>
        <translation>Évaluation de votre manipulation...</translation>
    </message>
    <message>
        <source>Not scored: the text and your sending may each have at most %1 characters.</source>
        <translation>Non évalué : le texte et votre manipulation peuvent avoir chacun au plus %1 caractères.</translation>
    </message>
    <message>
        <source>Accuracy: %1. Sent %2, correct %3, wrong %4, left out %5, added %6.</source>
        <translation>Précision : %1. Envoyés %2, justes %3, faux %4, omis %5, ajoutés %6.</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Manipulé</translation>
    </message>
    <message>
        <source>The run could not be kept in the practice history: %1</source>
        <translation>La série n&apos;a pas pu être conservée dans l&apos;historique : %1</translation>
    </message>
    <message>
        <source>Save Key Events</source>
        <translation>Enregistrer les frappes</translation>
    </message>
    <message>
        <source>Key event logs (*.txt)</source>
        <translation>Journaux de frappes (*.txt)</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>%1 n’a pas pu être écrit : %2</translation>
    </message>
    <message>
        <source>The sidetone cannot be heard (%1); sending goes on without it.</source>
        <translation>La tonalité locale est inaudible (%1) ; la manipulation continue sans elle.</translation>
    </message>
    <message>
        <source>Key from</source>
        <translation>Manipulation depuis</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Touches</translation>
    </message>
    <message>
        <source>Sound input</source>
        <translation>Entrée son</translation>
    </message>
    <message>
        <source>Sound input: key an oscillator into the microphone, and the edges of its tone are your key</source>
        <translation>Entrée son : manipulez un oscillateur devant le microphone, les fronts de sa tonalité sont votre manipulateur</translation>
    </message>
    <message>
        <source>&amp;Key from:</source>
        <translation>Manipulation &amp;depuis :</translation>
    </message>
    <message>
        <source>There is no sound input to key from; the keyboard still keys.</source>
        <translation>Il n&apos;y a pas d&apos;entrée son à manipuler ; le clavier manipule toujours.</translation>
    </message>
    <message>
        <source>The sound input cannot be listened to (%1); the keyboard still keys.</source>
        <translation>L&apos;entrée son ne peut pas être écoutée (%1) ; le clavier manipule toujours.</translation>
    </message>
    <message>
        <source>The sound server stopped the sound input (%1); the keyboard still keys.</source>
        <translation>Le serveur de son a arrêté l&apos;entrée son (%1) ; le clavier manipule toujours.</translation>
    </message>
</context>
<context>
    <name>CSendingKeys</name>
    <message>
        <source>there is no sound output</source>
        <translation>il n&apos;y a pas de sortie son</translation>
    </message>
    <message>
        <source>No MIDI port is chosen on the Key page.</source>
        <translation>Aucun port MIDI n&apos;est choisi sur la page Manipulateur.</translation>
    </message>
    <message>
        <source>No serial port is chosen on the Key page.</source>
        <translation>Aucun port série n&apos;est choisi sur la page Manipulateur.</translation>
    </message>
</context>
<context>
    <name>CSendingStatsTab</name>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>The latest sending run&apos;s figures</source>
        <translation>Les chiffres de la dernière série de manipulation</translation>
    </message>
    <message>
        <source>Sending chart</source>
        <translation>Graphique de manipulation</translation>
    </message>
    <message>
        <source>Accuracy and speed</source>
        <translation>Précision et vitesse</translation>
    </message>
    <message>
        <source>Dah:dit ratio and gaps</source>
        <translation>Rapport tah:ti et espaces</translation>
    </message>
    <message>
        <source>&amp;Show:</source>
        <translation>&amp;Afficher :</translation>
    </message>
    <message>
        <source>Accuracy and speed of each sending run</source>
        <translation>Précision et vitesse de chaque série de manipulation</translation>
    </message>
    <message>
        <source>Dah:dit ratio and gaps of each sending run</source>
        <translation>Rapport tah:ti et espaces de chaque série de manipulation</translation>
    </message>
    <message>
        <source>No sending runs yet</source>
        <translation>Pas encore de série de manipulation</translation>
    </message>
    <message>
        <source>accuracy %1 %</source>
        <translation>précision %1 %</translation>
    </message>
    <message>
        <source>%1 wpm</source>
        <translation>%1 mots/min</translation>
    </message>
    <message>
        <source>dah:dit ratio %1</source>
        <translation>rapport tah:ti %1</translation>
    </message>
    <message>
        <source>weight %1 %</source>
        <translation>poids %1 %</translation>
    </message>
    <message>
        <source>element gap</source>
        <translation>espace entre éléments</translation>
    </message>
    <message>
        <source>letter gap</source>
        <translation>espace entre lettres</translation>
    </message>
    <message>
        <source>word gap</source>
        <translation>espace entre mots</translation>
    </message>
    <message>
        <source>%1 %2 dot units</source>
        <translation>%1 %2 unités de point</translation>
    </message>
    <message>
        <source>1 sending run</source>
        <translation>1 série de manipulation</translation>
    </message>
    <message>
        <source>%1 sending runs</source>
        <translation>%1 séries de manipulation</translation>
    </message>
    <message>
        <source>%1. The latest, %2: %3.</source>
        <translation>%1. La dernière, %2 : %3.</translation>
    </message>
    <message>
        <source>No sending runs yet. Each finished run of Send Practice is kept here.</source>
        <translation>Pas encore de série de manipulation. Chaque série terminée de Manipulation est conservée ici.</translation>
    </message>
    <message>
        <source>No sending practice in this period</source>
        <translation>Aucune manipulation sur cette période</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>Précision</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Words per minute</source>
        <translation>Mots par minute</translation>
    </message>
    <message>
        <source>Dah:dit ratio</source>
        <translation>Rapport tah:ti</translation>
    </message>
    <message>
        <source>Element gap</source>
        <translation>Espace entre éléments</translation>
    </message>
    <message>
        <source>Letter gap</source>
        <translation>Espace entre lettres</translation>
    </message>
    <message>
        <source>Word gap</source>
        <translation>Espace entre mots</translation>
    </message>
    <message>
        <source>Dot units</source>
        <translation>Unités de point</translation>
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
        <translation>Aucun entraînement sur cette période</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>Précision</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Période</translation>
    </message>
    <message>
        <source>30 days</source>
        <translation>30 jours</translation>
    </message>
    <message>
        <source>90 days</source>
        <translation>90 jours</translation>
    </message>
    <message>
        <source>A year</source>
        <translation>Un an</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tout</translation>
    </message>
    <message>
        <source>&amp;Period:</source>
        <translation>&amp;Période :</translation>
    </message>
    <message>
        <source>Export CSV...</source>
        <translation>Exporter en CSV...</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Exporter en CSV</translation>
    </message>
    <message>
        <source>Charts</source>
        <translation>Graphiques</translation>
    </message>
    <message>
        <source>Accuracy of each run</source>
        <translation>Précision de chaque série</translation>
    </message>
    <message>
        <source>Accuracy of each character</source>
        <translation>Précision de chaque caractère</translation>
    </message>
    <message>
        <source>Confusions</source>
        <translation>Confusions</translation>
    </message>
    <message>
        <source>Minutes practised per day</source>
        <translation>Minutes pratiquées par jour</translation>
    </message>
    <message>
        <source>Characters</source>
        <translation>Caractères</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minutes</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>The practice history could not be read.</source>
        <translation>L&apos;historique d&apos;entraînement n&apos;a pas pu être lu.</translation>
    </message>
    <message>
        <source>No practice yet</source>
        <translation>Pas encore d’entraînement</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>1 run</source>
        <translation>1 série</translation>
    </message>
    <message>
        <source>%1 runs</source>
        <translation>%1 séries</translation>
    </message>
    <message>
        <source>%1, %2 minutes practised. Mean accuracy of the last %3: %4. Highest Koch lesson passed: %5.</source>
        <translation>%1, %2 minutes pratiquées. Précision moyenne des %3 dernières : %4. Plus haute leçon Koch réussie : %5.</translation>
    </message>
    <message>
        <source>Each run</source>
        <translation>Chaque série</translation>
    </message>
    <message>
        <source>Mean of the week</source>
        <translation>Moyenne de la semaine</translation>
    </message>
    <message>
        <source>Mean of the day</source>
        <translation>Moyenne du jour</translation>
    </message>
    <message>
        <source>Trend</source>
        <translation>Tendance</translation>
    </message>
    <message>
        <source>Pass mark (%1)</source>
        <translation>Seuil de réussite (%1)</translation>
    </message>
    <message>
        <source>%1: %2 of %3 sent copied right (%4)</source>
        <translation>%1 : %2 sur %3 envoyés notés justes (%4)</translation>
    </message>
    <message>
        <source>Each character over the last %1 runs</source>
        <translation>Chaque caractère sur les %1 dernières séries</translation>
    </message>
    <message>
        <source>Minutes practised per week</source>
        <translation>Minutes pratiquées par semaine</translation>
    </message>
    <message>
        <source>%1 at %2: %3</source>
        <translation>%1 à %2 : %3</translation>
    </message>
    <message>
        <source>Week of %1</source>
        <translation>Semaine du %1</translation>
    </message>
    <message>
        <source>%1: %2 minutes</source>
        <translation>%1 : %2 minutes</translation>
    </message>
    <message>
        <source>Comma-separated values (*.csv)</source>
        <translation>Valeurs séparées par des virgules (*.csv)</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>%1 n’a pas pu être écrit : %2</translation>
    </message>
    <message>
        <source>Sending runs</source>
        <translation>Séries de manipulation</translation>
    </message>
    <message>
        <source>Sending</source>
        <translation>Manipulation</translation>
    </message>
    <message>
        <source>No copy practice yet; the Sending tab shows the sending runs.</source>
        <translation>Pas encore de lecture au son ; l’onglet Manipulation montre les séries de manipulation.</translation>
    </message>
    <message>
        <source>Recognition drills</source>
        <translation>Exercices de reconnaissance</translation>
    </message>
    <message>
        <source>Recognition</source>
        <translation>Reconnaissance</translation>
    </message>
    <message>
        <source>No copy practice yet; the Recognition tab shows the drills.</source>
        <translation>Pas encore de lecture au son ; l’onglet Reconnaissance montre les exercices.</translation>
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
        <translation>Tests d&apos;indicatifs</translation>
    </message>
    <message>
        <source>Call Signs</source>
        <translation>Indicatifs</translation>
    </message>
    <message>
        <source>No copy practice yet; the Call Signs tab shows the tests.</source>
        <translation>Pas encore de lecture au son ; l&apos;onglet Indicatifs montre les tests.</translation>
    </message>
    <message>
        <source>Pile-up runs</source>
        <translation>Sessions de pile-up</translation>
    </message>
    <message>
        <source>Pile-ups</source>
        <translation>Pile-ups</translation>
    </message>
    <message>
        <source>No copy practice yet; the Pile-ups tab shows the runs.</source>
        <translation>Pas encore d&apos;entraînement à la copie ; l&apos;onglet Pile-ups montre les sessions.</translation>
    </message>
</context>
<context>
    <name>CWaterfall</name>
    <message>
        <source>Waterfall</source>
        <translation>Cascade</translation>
    </message>
    <message>
        <source>The sound from %1 to %2 Hz; the pitch listened to is %3 Hz</source>
        <translation>Le son de %1 à %2 Hz ; la tonalité écoutée est %3 Hz</translation>
    </message>
    <message>
        <source>The sound from %1 to %2 Hz; no tone is heard yet</source>
        <translation>Le son de %1 à %2 Hz ; aucune tonalité n&apos;est encore entendue</translation>
    </message>
</context>
<context>
    <name>CWaveFileDlg</name>
    <message>
        <source>Save Wave File As:</source>
        <translation>Enregistrer le fichier wave sous :</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Nom du fichier :</translation>
    </message>
    <message>
        <source>Folder Name:</source>
        <translation>Dossier :</translation>
    </message>
    <message>
        <source>Browse for Folder Location</source>
        <translation>Parcourir les dossiers</translation>
    </message>
    <message>
        <source>Output Audio Format is: PCM 44.100 kHz, 16 Bit, Mono</source>
        <translation>Format de sortie : PCM 44,100 kHz, 16 bits, mono</translation>
    </message>
    <message>
        <source>Remember these Settings and don&apos;t ask again please</source>
        <translation>Retenir ces paramètres et ne plus demander</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Select a Folder...</source>
        <translation>Choisir un dossier...</translation>
    </message>
</context>
</TS>
