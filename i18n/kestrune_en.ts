<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="fr">
<context>
    <name>AccesClavier</name>
    <message>
        <source>&amp;Aide</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Raccourcis clavier</source>
        <translation>&amp;Keyboard shortcuts</translation>
    </message>
    <message>
        <source>&amp;Notes pour l&apos;enseignant</source>
        <translation>&amp;Notes for the teacher</translation>
    </message>
</context>
<context>
    <name>Carte</name>
    <message>
        <source>°O</source>
        <translation>°W</translation>
    </message>
    <message>
        <source>°E</source>
        <extracomment>The map&apos;s longitudes: east and west (ouest) of Greenwich.</extracomment>
        <translation>°E</translation>
    </message>
</context>
<context>
    <name>Colonnes</name>
    <message>
        <source>Demi-grand axe (km)</source>
        <translation>Semi-major axis (km)</translation>
    </message>
    <message>
        <source>Excentricité</source>
        <translation>Eccentricity</translation>
    </message>
    <message>
        <source>Altitude du périgée (km)</source>
        <translation>Perigee altitude (km)</translation>
    </message>
    <message>
        <source>Altitude de l&apos;apogée (km)</source>
        <translation>Apogee altitude (km)</translation>
    </message>
    <message>
        <source>Période (s)</source>
        <translation>Period (s)</translation>
    </message>
    <message>
        <source>Inclinaison (°)</source>
        <translation>Inclination (°)</translation>
    </message>
    <message>
        <source>Énergie cinétique (MJ/kg)</source>
        <translation>Kinetic energy (MJ/kg)</translation>
    </message>
    <message>
        <source>Énergie potentielle (MJ/kg)</source>
        <translation>Potential energy (MJ/kg)</translation>
    </message>
    <message>
        <source>Énergie totale (MJ/kg)</source>
        <translation>Total energy (MJ/kg)</translation>
    </message>
    <message>
        <source>Altitude (km)</source>
        <translation>Altitude (km)</translation>
    </message>
    <message>
        <source>Vitesse géocentrique (km/s)</source>
        <translation>Speed in the geocentric frame (km/s)</translation>
    </message>
    <message>
        <source>Vitesse terrestre (km/s)</source>
        <translation>Speed relative to the Earth (km/s)</translation>
    </message>
    <message>
        <source>Événement</source>
        <translation>Event</translation>
    </message>
    <message>
        <source>t (s)</source>
        <translation>t (s)</translation>
    </message>
    <message>
        <source>x (m)</source>
        <translation>x (m)</translation>
    </message>
    <message>
        <source>y (m)</source>
        <translation>y (m)</translation>
    </message>
    <message>
        <source>z (m)</source>
        <translation>z (m)</translation>
    </message>
    <message>
        <source>vx (m/s)</source>
        <translation>vx (m/s)</translation>
    </message>
    <message>
        <source>vy (m/s)</source>
        <translation>vy (m/s)</translation>
    </message>
    <message>
        <source>vz (m/s)</source>
        <translation>vz (m/s)</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
</context>
<context>
    <name>Cotes</name>
    <message>
        <source>grille des cases invalide</source>
        <translation>invalid grid of bins</translation>
    </message>
    <message>
        <source>segments des cases incohérents</source>
        <translation>inconsistent segments in the bins</translation>
    </message>
    <message>
        <source>fichier des côtes illisible : %1</source>
        <translation>unreadable coastline file: %1</translation>
    </message>
    <message>
        <source>fichier des côtes hors des limites d&apos;un fichier de côtes : %1</source>
        <translation>coastline file beyond the limits of a coastline file: %1</translation>
    </message>
    <message>
        <source>fichier des côtes incomplet : %1</source>
        <translation>incomplete coastline file: %1</translation>
    </message>
    <message>
        <source>aucune côte dans %1</source>
        <translation>no coastline in %1</translation>
    </message>
</context>
<context>
    <name>DialogueCSV</name>
    <message>
        <source>Tableur français (point-virgule, virgule décimale) (*.csv)</source>
        <translation>French spreadsheet (semicolon, decimal comma) (*.csv)</translation>
    </message>
    <message>
        <source>Virgule, point décimal (*.csv)</source>
        <translation>Comma, decimal point (*.csv)</translation>
    </message>
</context>
<context>
    <name>DialogueEtape</name>
    <message>
        <source>Nouvelle leçon</source>
        <extracomment>%1 the step&apos;s number.</extracomment>
        <translation>New lesson</translation>
    </message>
    <message>
        <source>Étape %1 de la leçon</source>
        <translation>Step %1 of the lesson</translation>
    </message>
    <message>
        <source>&amp;Titre de la leçon :</source>
        <translation>&amp;Title of the lesson:</translation>
    </message>
    <message>
        <source>&amp;Introduction :</source>
        <translation>&amp;Introduction:</translation>
    </message>
    <message>
        <source>&amp;Question :</source>
        <translation>&amp;Question:</translation>
    </message>
    <message>
        <source>aucune (une étape pour observer)</source>
        <translation>none (a step to observe)</translation>
    </message>
    <message>
        <source>&amp;Figure qui répond :</source>
        <translation>&amp;Figure that answers:</translation>
    </message>
    <message>
        <source>Tolé&amp;rance :</source>
        <translation>Tole&amp;rance:</translation>
    </message>
    <message>
        <source>Prévision d&apos;e&amp;xemple :</source>
        <translation>E&amp;xample prediction:</translation>
    </message>
    <message>
        <source>Commandes laissées à la classe</source>
        <translation>Controls left to the class</translation>
    </message>
    <message>
        <source>Altit&amp;ude</source>
        <translation>Altit&amp;ude</translation>
    </message>
    <message>
        <source>&amp;Vitesse</source>
        <translation>&amp;Speed</translation>
    </message>
    <message>
        <source>&amp;Latitude</source>
        <translation>&amp;Latitude</translation>
    </message>
    <message>
        <source>Azi&amp;mut</source>
        <translation>Azi&amp;muth</translation>
    </message>
    <message>
        <source>An&amp;gle du tir</source>
        <translation>Firin&amp;g angle</translation>
    </message>
    <message>
        <source>&amp;Pas de temps</source>
        <translation>Time ste&amp;p</translation>
    </message>
    <message>
        <source>Indic&amp;e :</source>
        <translation>&amp;Hint:</translation>
    </message>
    <message>
        <source>&amp;Note pour l&apos;enseignant :</source>
        <translation>&amp;Note for the teacher:</translation>
    </message>
    <message>
        <source>&amp;Durée du vol de l&apos;étape :</source>
        <translation>&amp;Duration of the step&apos;s run:</translation>
    </message>
    <message>
        <source>Écrivez la question de l&apos;étape.</source>
        <translation>Write the step&apos;s question.</translation>
    </message>
    <message>
        <source>La prévision d&apos;exemple « %1 » n&apos;est pas un nombre.</source>
        <translation>The example prediction “%1” is not a number.</translation>
    </message>
    <message>
        <source>Écrivez le titre de la leçon.</source>
        <translation>Write the lesson&apos;s title.</translation>
    </message>
</context>
<context>
    <name>DialogueFiche</name>
    <message>
        <source>Fiche de travail</source>
        <translation>Worksheet</translation>
    </message>
    <message>
        <source>Ce que la fiche montre</source>
        <translation>What the sheet shows</translation>
    </message>
    <message>
        <source>&amp;Question : le commentaire de la situation, avec des lignes de réponse</source>
        <translation>&amp;Question: the situation’s comment, with lines to answer on</translation>
    </message>
    <message>
        <source>&amp;Conditions initiales, pas de temps et référentiel</source>
        <translation>Initial c&amp;onditions, time step and frame</translation>
    </message>
    <message>
        <source>Image du &amp;vol (en traits, couleurs pour l&apos;impression)</source>
        <translation>Picture of the &amp;flight (lines, colours for printing)</translation>
    </message>
    <message>
        <source>Carte de la trace au so&amp;l (quand le vol en a une)</source>
        <translation>Map of the ground trac&amp;k (when the flight has one)</translation>
    </message>
    <message>
        <source>&amp;Graphiques de « Mesures »</source>
        <translation>&amp;Graphs of “Measurements”</translation>
    </message>
    <message>
        <source>&amp;Figures :</source>
        <translation>Fig&amp;ures:</translation>
    </message>
    <message>
        <source>lectures de « &amp;Mesures » cochées ci-dessous</source>
        <translation>readouts of “&amp;Measurements” ticked below</translation>
    </message>
    <message>
        <source>dernières lignes de « &amp;Résultats »</source>
        <translation>last rows of “&amp;Results”</translation>
    </message>
    <message>
        <source>Lectures de « Mesures » sur la fiche</source>
        <translation>Readouts of “Measurements” on the sheet</translation>
    </message>
    <message>
        <source>&amp;Nombre de lignes :</source>
        <translation>&amp;Number of rows:</translation>
    </message>
    <message>
        <source>C&amp;orrigé pour l&apos;enseignant (seconde page : les figures mesurées)</source>
        <translation>Ans&amp;wers for the teacher (second page: the measured figures)</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>Letter (États-Unis)</source>
        <translation>Letter (United States)</translation>
    </message>
    <message>
        <source>Portrai&amp;t</source>
        <translation>Portrai&amp;t</translation>
    </message>
    <message>
        <source>Pa&amp;ysage</source>
        <translation>&amp;Landscape</translation>
    </message>
    <message>
        <source>&amp;Papier :</source>
        <translation>P&amp;aper:</translation>
    </message>
    <message>
        <source>Orientation :</source>
        <translation>Orientation:</translation>
    </message>
    <message>
        <source>Aperç&amp;u</source>
        <translation>Pre&amp;view</translation>
    </message>
</context>
<context>
    <name>Disposition</name>
    <message>
        <source>Ref.Terr.</source>
        <translation>Ref.EF</translation>
    </message>
    <message>
        <source>Ref.Géoc.</source>
        <translation>Ref.GF</translation>
    </message>
    <message>
        <source>Altitude Initiale</source>
        <translation>Initial Altitude</translation>
    </message>
    <message>
        <source>Vitesse Init. / Réf.Géoc.</source>
        <translation>Initial Speed / GF</translation>
    </message>
    <message>
        <source>Vit. Init. / Réf. Ter.</source>
        <translation>Initial Speed / EF</translation>
    </message>
    <message>
        <source>Latitude du pt. de départ</source>
        <translation>Launch latitude</translation>
    </message>
    <message>
        <source>Latitude de la projection du point de lancement sur la sphère terrestre</source>
        <translation>Latitude of the launch point&apos;s projection onto the Earth&apos;s sphere</translation>
    </message>
    <message>
        <source>Azimut</source>
        <translation>Azim.</translation>
    </message>
    <message>
        <source>Repérage angulaire par rapport au méridien local</source>
        <translation>Launch direction, as an angle measured from the local meridian</translation>
    </message>
    <message>
        <source>Angle de tir</source>
        <translation>Launch angle</translation>
    </message>
    <message>
        <source>Repérage par rapport au plan horizontal du poinr de lancement.</source>
        <translation>Angle measured from the horizontal plane at the launch point.</translation>
    </message>
    <message>
        <source>Réglage du pas d&apos;intégration</source>
        <translation>Integration time step setting</translation>
    </message>
    <message>
        <source> d t (s)</source>
        <translation> d t (s)</translation>
    </message>
    <message>
        <source>Pas d&apos;intégration relatif au calcul numérique</source>
        <translation>Time step of the numerical integration</translation>
    </message>
    <message>
        <source>Pas d&apos;intégration</source>
        <translation>Integration time step</translation>
    </message>
    <message>
        <source>Vmin</source>
        <translation>Vmin</translation>
    </message>
    <message>
        <source>Borne inférieure</source>
        <translation>Lower bound</translation>
    </message>
    <message>
        <source>Réglage de la valeur</source>
        <translation>Value setting</translation>
    </message>
    <message>
        <source>Vmax</source>
        <translation>Vmax</translation>
    </message>
    <message>
        <source>Borne supérieure</source>
        <translation>Upper bound</translation>
    </message>
    <message>
        <source>Grandeur modifiée</source>
        <translation>Quantity being changed</translation>
    </message>
    <message>
        <source>Saisie de la valeur</source>
        <translation>Value entry</translation>
    </message>
    <message>
        <source>Valid.</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>+/-</source>
        <translation>+/-</translation>
    </message>
    <message>
        <source>Inversion du vecteur vitesse initiale dans le référentiel choisi</source>
        <translation>Reverses the initial velocity vector in the chosen frame</translation>
    </message>
    <message>
        <source>Cliquer ici pour modifier le référentiel d&apos;observation</source>
        <translation>Click here to change the frame of reference the motion is viewed in</translation>
    </message>
    <message>
        <source>V -</source>
        <translation>V -</translation>
    </message>
    <message>
        <source>V +</source>
        <translation>V +</translation>
    </message>
    <message>
        <source>Lance</source>
        <translation>Launch</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Reprise</source>
        <translation>Resume</translation>
    </message>
    <message>
        <source>Efface</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Affiche trajectoire seule</source>
        <translation>Show path only</translation>
    </message>
    <message>
        <source>Trajectoire seule ou Mobile + Trajectoire</source>
        <translation>Path only, or moving body and path</translation>
    </message>
    <message>
        <source>Rotation Terre (Ref.Géoc.)</source>
        <translation>Earth rotation (GF)</translation>
    </message>
    <message>
        <source>Arrêt au Pt. de Départ (Réf G.)</source>
        <translation>Stop at start pt. (GF)</translation>
    </message>
    <message>
        <source>Projection sur globe terrestre</source>
        <translation>Ground track on globe</translation>
    </message>
    <message>
        <source>Projection sans trajectoire</source>
        <translation>Ground track, no path</translation>
    </message>
    <message>
        <source>Temps écoulé, jours</source>
        <translation>Elapsed time, days</translation>
    </message>
    <message>
        <source>Temps écoulé, heures</source>
        <translation>Elapsed time, hours</translation>
    </message>
    <message>
        <source>Temps écoulé, minutes</source>
        <translation>Elapsed time, minutes</translation>
    </message>
    <message>
        <source>Altitude</source>
        <translation>Altitude</translation>
    </message>
    <message>
        <source>Altitude (km)</source>
        <translation>Altitude (km)</translation>
    </message>
    <message>
        <source>km</source>
        <translation>km</translation>
    </message>
    <message>
        <source>Vit. / Ref.Géoc.</source>
        <translation>Speed / GF</translation>
    </message>
    <message>
        <source>Vitesse / Réf.Géoc. (km/s)</source>
        <translation>Speed in the geocentric frame (km/s)</translation>
    </message>
    <message>
        <source>km/s</source>
        <translation>km/s</translation>
    </message>
    <message>
        <source>Vit. / Ref.Terre.</source>
        <translation>Speed / EF</translation>
    </message>
    <message>
        <source>Vitesse / Réf.Terr. (km/s)</source>
        <translation>Speed relative to the Earth, Earth frame (km/s)</translation>
    </message>
    <message>
        <source>Vitesse de libération / Réf.Géocentrique</source>
        <translation>Escape velocity at the current altitude, in the geocentric frame</translation>
    </message>
    <message>
        <source>Vitesse de libération (km/s)</source>
        <translation>Escape velocity (km/s)</translation>
    </message>
    <message>
        <source>Vitesse de circularisation / Ref.Géocentrique</source>
        <translation>Circular orbit speed at the current altitude, in the geocentric frame</translation>
    </message>
    <message>
        <source>Vitesse de circularisation (km/s)</source>
        <translation>Circular orbit speed (km/s)</translation>
    </message>
    <message>
        <source>Message : cas ou phase en cours</source>
        <translation>Message: current case or phase</translation>
    </message>
    <message>
        <source>&amp;Quitter</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>Informations</source>
        <translation>&amp;Information</translation>
    </message>
    <message>
        <source>Cas Particuliers</source>
        <translation>Special &amp;Cases</translation>
    </message>
    <message>
        <source>Satellite Géostationnaire</source>
        <translation>Geo&amp;stationary satellite</translation>
    </message>
    <message>
        <source>Mise à poste d&apos;un Sat.Géost.</source>
        <translation>&amp;Positioning a GEO sat.</translation>
    </message>
    <message>
        <source>Satellite Géosynchrone</source>
        <translation>&amp;Geosynchronous sat.</translation>
    </message>
    <message>
        <source>Satellite Héliosynchrone</source>
        <translation>Sun-sync&amp;hronous sat.</translation>
    </message>
    <message>
        <source>Tir à la verticale</source>
        <translation>&amp;Vertical launch</translation>
    </message>
    <message>
        <source>Orbite circulaire</source>
        <translation>&amp;Circular orbit</translation>
    </message>
    <message>
        <source>Tir vers l&apos; Est</source>
        <translation>Launch &amp;east</translation>
    </message>
    <message>
        <source>Tir vers l&apos; Ouest</source>
        <translation>Launch &amp;west</translation>
    </message>
    <message>
        <source>Orbite circulaire à cette altitude</source>
        <translation>Circular orbit at this &amp;altitude</translation>
    </message>
    <message>
        <source>Missile Balistique</source>
        <translation>&amp;Ballistic missile</translation>
    </message>
    <message>
        <source>Exple de chute d&apos;une  hypertour</source>
        <translation>&amp;Fall from a hypertower</translation>
    </message>
    <message>
        <source>Modif.de vit.sur trajectoire</source>
        <translation>&amp;Mid-flight speed changes</translation>
    </message>
    <message>
        <source>Commandes Actives</source>
        <translation>Controls &amp;active</translation>
    </message>
    <message>
        <source>Commandes Inactives</source>
        <translation>Controls &amp;inactive</translation>
    </message>
    <message>
        <source>Raz</source>
        <translation>&amp;Reset</translation>
    </message>
    <message>
        <source>Adaptation à l&apos;écran</source>
        <translation>A&amp;djust to screen</translation>
    </message>
    <message>
        <source>Centrage de l&apos;imagel</source>
        <translation>&amp;Centre the image</translation>
    </message>
</context>
<context>
    <name>DockCarte</name>
    <message>
        <source>Carte des traces au sol</source>
        <translation>Ground track map</translation>
    </message>
    <message>
        <source>Latitude et longitude sous le pointeur</source>
        <translation>Latitude and longitude under the pointer</translation>
    </message>
    <message>
        <source>&amp;Enregistrer la carte (PNG)…</source>
        <translation>Save the map (P&amp;NG)…</translation>
    </message>
    <message>
        <source>Côtes non disponibles (paquet gmt-gshhg-low) : </source>
        <translation>Coastlines not available (package gmt-gshhg-low): </translation>
    </message>
    <message>
        <source>Enregistrer la carte</source>
        <translation>Save the map</translation>
    </message>
    <message>
        <source>Images PNG (*.png)</source>
        <translation>PNG images (*.png)</translation>
    </message>
    <message>
        <source>C&amp;ontinents sur le globe</source>
        <translation>&amp;Continents on the globe</translation>
    </message>
    <message>
        <source>&amp;Carte</source>
        <translation>&amp;Map</translation>
    </message>
    <message>
        <source>Carte</source>
        <translation>Map</translation>
    </message>
    <message>
        <source>O</source>
        <extracomment>West (ouest), after a longitude under the pointer.</extracomment>
        <translation>W</translation>
    </message>
    <message>
        <source>carte.png</source>
        <translation>map.png</translation>
    </message>
</context>
<context>
    <name>DockLecon</name>
    <message>
        <source>Leçon</source>
        <translation>Lesson</translation>
    </message>
    <message>
        <source>Prévisi&amp;on :</source>
        <translation>Predicti&amp;on:</translation>
    </message>
    <message>
        <source>La&amp;ncer l&apos;étape</source>
        <translation>L&amp;aunch the step</translation>
    </message>
    <message>
        <source>Étape &amp;précédente</source>
        <translation>&amp;Previous step</translation>
    </message>
    <message>
        <source>Étape s&amp;uivante</source>
        <translation>&amp;Next step</translation>
    </message>
    <message>
        <source>La prévision « %1 » n&apos;est pas un nombre.</source>
        <translation>The prediction “%1” is not a number.</translation>
    </message>
    <message>
        <source>Vol en cours…</source>
        <translation>Flight in progress…</translation>
    </message>
    <message>
        <source>Ce vol ne donne pas : %1.</source>
        <translation>This flight does not give: %1.</translation>
    </message>
    <message>
        <source>%1 : %2 (mesure du vol)</source>
        <translation>%1: %2 (measured in the flight)</translation>
    </message>
    <message>
        <source>Votre prévision : %1 ; écart %2 % : juste (à %3 % près).</source>
        <extracomment>%1 the prediction with its unit, %2 the difference in %, %3 the tolerance in %.</extracomment>
        <translation>Your prediction: %1; difference %2 %: right (within %3 %).</translation>
    </message>
    <message>
        <source>Votre prévision : %1 ; écart %2 % : hors de la tolérance (%3 %).</source>
        <translation>Your prediction: %1; difference %2 %: outside the tolerance (%3 %).</translation>
    </message>
    <message>
        <source>Pour l&apos;enseignant : %1</source>
        <translation>For the teacher: %1</translation>
    </message>
    <message>
        <source>Aucune leçon ouverte (Fichier → Ouvrir une leçon…).</source>
        <translation>No lesson open (File → Open a lesson…).</translation>
    </message>
    <message>
        <source>Indice : %1</source>
        <translation>Hint: %1</translation>
    </message>
    <message>
        <source>Étape %1 sur %2</source>
        <extracomment>The lesson&apos;s progress: %1 the step, %2 the number of steps.</extracomment>
        <translation>Step %1 of %2</translation>
    </message>
    <message>
        <source>&amp;Leçon</source>
        <translation>&amp;Lesson</translation>
    </message>
    <message>
        <source>l&apos;altitude</source>
        <translation>the altitude</translation>
    </message>
    <message>
        <source>la vitesse</source>
        <translation>the speed</translation>
    </message>
    <message>
        <source>la latitude</source>
        <translation>the latitude</translation>
    </message>
    <message>
        <source>l&apos;azimut</source>
        <translation>the azimuth</translation>
    </message>
    <message>
        <source>l&apos;angle du tir</source>
        <translation>the firing angle</translation>
    </message>
    <message>
        <source>le pas de temps</source>
        <translation>the time step</translation>
    </message>
    <message>
        <source>Les conditions de l&apos;étape sont fixées par la leçon.</source>
        <translation>The step&apos;s conditions are set by the lesson.</translation>
    </message>
    <message>
        <source>Vous pouvez changer : %1.</source>
        <extracomment>%1 the controls the step leaves to the class, a comma list.</extracomment>
        <translation>You may change: %1.</translation>
    </message>
    <message>
        <source>Leçon, étape %1</source>
        <extracomment>The name of a lesson step&apos;s conditions in &quot;Résultats&quot;; %1 the step&apos;s number.</extracomment>
        <translation>Lesson, step %1</translation>
    </message>
    <message>
        <source>.</source>
        <extracomment>The subfolder of the shipped lessons written in this language: &quot;en&quot; for English.</extracomment>
        <translation>en</translation>
    </message>
</context>
<context>
    <name>DockResultats</name>
    <message>
        <source>Résultats</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>&amp;Supprimer</source>
        <translation>Dele&amp;te</translation>
    </message>
    <message>
        <source>&amp;Vider</source>
        <translation>Cl&amp;ear</translation>
    </message>
    <message>
        <source>E&amp;xporter CSV…</source>
        <translation>E&amp;xport CSV…</translation>
    </message>
    <message>
        <source>C&amp;opier</source>
        <translation>Cop&amp;y</translation>
    </message>
    <message>
        <source>Le tableau gardé (%1) n&apos;a pas été reconnu en entier : il est laissé tel quel et ce tableau ne sera pas gardé.</source>
        <translation>The stored table (%1) was not fully recognised: it is left untouched and this table will not be kept.</translation>
    </message>
    <message>
        <source>Le tableau ne sera pas gardé pour la prochaine séance : </source>
        <translation>The table will not be kept for the next session: </translation>
    </message>
    <message>
        <source>Exporter les résultats</source>
        <translation>Export the results</translation>
    </message>
    <message>
        <source>&amp;Résultats</source>
        <translation>&amp;Results</translation>
    </message>
    <message>
        <source>resultats.csv</source>
        <translation>results.csv</translation>
    </message>
</context>
<context>
    <name>EcritureSure</name>
    <message>
        <source>Impossible d&apos;enregistrer « %1 » : %2
L&apos;ancien fichier, s&apos;il existait, est resté tel quel.</source>
        <translation>Could not save “%1”: %2
The previous file, if there was one, has been left unchanged.</translation>
    </message>
    <message>
        <source>le fichier ou son dossier n&apos;existe pas</source>
        <translation>the file or its folder does not exist</translation>
    </message>
    <message>
        <source>permission refusée</source>
        <translation>permission denied</translation>
    </message>
    <message>
        <source>le disque est plein</source>
        <translation>the disk is full</translation>
    </message>
    <message>
        <source>le quota de disque est atteint</source>
        <translation>the disk quota has been reached</translation>
    </message>
    <message>
        <source>le fichier dépasserait la taille permise (limite de taille des fichiers)</source>
        <translation>the file would exceed the allowed size (file size limit)</translation>
    </message>
    <message>
        <source>le disque ne peut pas être écrit (lecture seule)</source>
        <translation>the disk cannot be written to (read-only)</translation>
    </message>
    <message>
        <source>c&apos;est un dossier</source>
        <translation>it is a folder</translation>
    </message>
    <message>
        <source>une partie du chemin n&apos;est pas un dossier</source>
        <translation>part of the path is not a folder</translation>
    </message>
    <message>
        <source>le chemin tourne en rond (boucle de liens symboliques)</source>
        <translation>the path goes round in circles (symbolic link loop)</translation>
    </message>
    <message>
        <source>le nom est trop long</source>
        <translation>the name is too long</translation>
    </message>
    <message>
        <source>erreur de lecture ou d&apos;écriture sur le disque</source>
        <translation>disk read or write error</translation>
    </message>
    <message>
        <source>trop de fichiers sont déjà ouverts</source>
        <translation>too many files are already open</translation>
    </message>
    <message>
        <source>le fichier est occupé</source>
        <translation>the file is busy</translation>
    </message>
    <message>
        <source>la mémoire manque</source>
        <translation>not enough memory</translation>
    </message>
    <message>
        <source>le périphérique ou le tube n&apos;a pas de lecteur</source>
        <translation>the device or pipe has no reader</translation>
    </message>
    <message>
        <source>le tube a été fermé par son lecteur</source>
        <translation>the pipe was closed by its reader</translation>
    </message>
    <message>
        <source>erreur du système n° %1</source>
        <translation>system error no. %1</translation>
    </message>
    <message>
        <source>le nom du fichier est vide ou invalide.</source>
        <translation>the file name is empty or invalid.</translation>
    </message>
    <message>
        <source>c&apos;est un lien symbolique vers un fichier qui n&apos;existe pas.</source>
        <translation>it is a symbolic link to a file that does not exist.</translation>
    </message>
    <message>
        <source>ce n&apos;est pas un fichier ordinaire, c&apos;est un dossier.</source>
        <translation>it is not a regular file, it is a folder.</translation>
    </message>
    <message>
        <source>ce n&apos;est pas un fichier ordinaire.</source>
        <translation>it is not a regular file.</translation>
    </message>
    <message>
        <source>le fichier est protégé en écriture : il n&apos;est pas remplacé.</source>
        <translation>the file is write-protected: it has not been replaced.</translation>
    </message>
    <message>
        <source>l&apos;image n&apos;a pas pu être mise au format PNG.</source>
        <translation>the picture could not be converted to PNG format.</translation>
    </message>
</context>
<context>
    <name>Editeur</name>
    <message>
        <source>Altitude Initiale de 40 à 40 000 km</source>
        <translation>Initial Altitude: 40 to 40 000 km</translation>
    </message>
    <message>
        <source>Vitesse Init./ Réf.Géoc. de 0 à 15 km/s</source>
        <translation>Initial Speed / GF: 0 to 15 km/s</translation>
    </message>
    <message>
        <source>Vitesse Init./ Réf. Ter. de 0 à 15 km/s</source>
        <translation>Initial Speed / EF: 0 to 15 km/s</translation>
    </message>
    <message>
        <source>Latitude du pt. de lancement de -90 à 90°</source>
        <translation>Launch latitude: -90 to 90°</translation>
    </message>
    <message>
        <source>Azimut du tir de -180 à 180°</source>
        <translation>Azimuth: -180 to 180°</translation>
    </message>
    <message>
        <source>Angle du tir de -90 à 90°</source>
        <translation>Launch angle: -90 to 90°</translation>
    </message>
    <message>
        <source>Vit.Init./Ref.Ter. (km/s)</source>
        <translation>Initial Speed/EF (km/s)</translation>
    </message>
    <message>
        <source>d t =%1 s</source>
        <extracomment>The time step&apos;s box: %1 is the step in seconds.</extracomment>
        <translation>d t =%1 s</translation>
    </message>
    <message>
        <source>Altitude Initiale : </source>
        <translation>Initial Altitude: </translation>
    </message>
    <message>
        <source>Vitesse Init./RG : </source>
        <translation>Initial Speed/GF: </translation>
    </message>
    <message>
        <source>Vitesse Init./RT : </source>
        <translation>Initial Speed/EF: </translation>
    </message>
    <message>
        <source>Lat.du pt.de lanct.: </source>
        <translation>Launch latitude: </translation>
    </message>
    <message>
        <source>Azimut du tir : </source>
        <translation>Azimuth: </translation>
    </message>
    <message>
        <source>Angle du tir : </source>
        <translation>Launch angle: </translation>
    </message>
</context>
<context>
    <name>FenetreMesures</name>
    <message>
        <source>Orbite du mobile (dernier pas)</source>
        <translation>Orbit of the body (last step)</translation>
    </message>
    <message>
        <source>Énergies par kilogramme</source>
        <translation>Energies per kilogram</translation>
    </message>
    <message>
        <source>Mesuré pendant le vol</source>
        <translation>Measured during the flight</translation>
    </message>
    <message>
        <source>Altitude (km)</source>
        <translation>Altitude (km)</translation>
    </message>
    <message>
        <source>Vitesse (km/s)</source>
        <translation>Speed (km/s)</translation>
    </message>
    <message>
        <source>Réf. géocentrique</source>
        <translation>Geocentric frame</translation>
    </message>
    <message>
        <source>Réf. terrestre</source>
        <translation>Earth frame</translation>
    </message>
    <message>
        <source>Énergie (MJ/kg)</source>
        <translation>Energy (MJ/kg)</translation>
    </message>
    <message>
        <source>Cinétique</source>
        <translation>Kinetic</translation>
    </message>
    <message>
        <source>A&amp;juster aux valeurs</source>
        <translation>Fit to val&amp;ues</translation>
    </message>
    <message>
        <source>Chaque axe resserré sur les valeurs du vol, au lieu de partir de 0 ; les énergies sur l&apos;énergie totale et E = 0</source>
        <translation>Each axis narrowed to the flight&apos;s values instead of starting from 0; the energies to the total energy and E = 0</translation>
    </message>
    <message>
        <source>Graphiques (&amp;PNG)…</source>
        <translation>Graphs (&amp;PNG)…</translation>
    </message>
    <message>
        <source>Enregistrer les graphiques et leur légende en image PNG</source>
        <translation>Save the graphs and their legend as a PNG image</translation>
    </message>
    <message>
        <source>&amp;Données (CSV)…</source>
        <translation>Dat&amp;a (CSV)…</translation>
    </message>
    <message>
        <source>Enregistrer les données des graphiques pour un tableur</source>
        <translation>Save the graphs&apos; data for a spreadsheet</translation>
    </message>
    <message>
        <source>Temps (s)</source>
        <translation>Time (s)</translation>
    </message>
    <message>
        <source>Enregistrer les graphiques</source>
        <translation>Save the graphs</translation>
    </message>
    <message>
        <source>Images PNG (*.png)</source>
        <translation>PNG images (*.png)</translation>
    </message>
    <message>
        <source>Enregistrer les données</source>
        <translation>Save the data</translation>
    </message>
    <message>
        <source>Mesures</source>
        <translation>Measurements</translation>
    </message>
    <message>
        <source>Altitude</source>
        <translation>Altitude</translation>
    </message>
    <message>
        <source>Potentielle</source>
        <translation>Potential</translation>
    </message>
    <message>
        <source>Totale</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>%1 :</source>
        <extracomment>A readout&apos;s name (%1) before its value.</extracomment>
        <translation>%1:</translation>
    </message>
    <message>
        <source>Vitesses</source>
        <translation>Speeds</translation>
    </message>
    <message>
        <source>mesures.png</source>
        <translation>measurements.png</translation>
    </message>
    <message>
        <source>mesures.csv</source>
        <translation>measurements.csv</translation>
    </message>
</context>
<context>
    <name>Fiche</name>
    <message>
        <source>Pas de temps</source>
        <translation>Time step</translation>
    </message>
    <message>
        <source>Référentiel</source>
        <translation>Frame</translation>
    </message>
    <message>
        <source>terrestre</source>
        <translation>Earth frame</translation>
    </message>
    <message>
        <source>géocentrique</source>
        <translation>geocentric frame</translation>
    </message>
    <message>
        <source>Situation non enregistrée (Fichier → Enregistrer la situation…)</source>
        <translation>Situation not saved (File → Save the situation…)</translation>
    </message>
    <message>
        <source>Situation : %1 (Kestrune, Fichier → Ouvrir une situation…)</source>
        <extracomment>The sheet&apos;s footer: %1 the situation file&apos;s name.</extracomment>
        <translation>Situation: %1 (Kestrune, File → Open a situation…)</translation>
    </message>
    <message>
        <source>Nom :</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Classe :</source>
        <translation>Class:</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Conditions initiales</source>
        <translation>Initial conditions</translation>
    </message>
    <message>
        <source>Aucun vol n&apos;a encore été lancé.</source>
        <translation>No flight has been launched yet.</translation>
    </message>
    <message>
        <source>Mesures</source>
        <translation>Measurements</translation>
    </message>
    <message>
        <source>Résultats</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>Corrigé</source>
        <translation>Answers</translation>
    </message>
    <message>
        <source>la fiche n&apos;a pas pu être mise en page</source>
        <translation>the sheet could not be laid out</translation>
    </message>
</context>
<context>
    <name>FicheLecon</name>
    <message>
        <source>Étape %1 sur %2</source>
        <extracomment>A lesson sheet&apos;s step: %1 the step, %2 the number of steps.</extracomment>
        <translation>Step %1 of %2</translation>
    </message>
    <message>
        <source>Indice : %1</source>
        <translation>Hint: %1</translation>
    </message>
    <message>
        <source>Votre prévision (%1) : %2 %3</source>
        <extracomment>%1 the figure&apos;s name, %2 the blank, %3 its unit (may be empty).</extracomment>
        <translation>Your prediction (%1): %2 %3</translation>
    </message>
    <message>
        <source>Étape %1</source>
        <translation>Step %1</translation>
    </message>
    <message>
        <source>une étape pour observer.</source>
        <translation>a step to observe.</translation>
    </message>
    <message>
        <source>ce vol ne donne pas : %1.</source>
        <translation>this run does not give: %1.</translation>
    </message>
    <message>
        <source>%1 : %2 (à %3 % près)</source>
        <extracomment>%1 the figure&apos;s name, %2 its value with its unit, %3 the tolerance in %.</extracomment>
        <translation>%1: %2 (within %3 %)</translation>
    </message>
    <message>
        <source>Leçon : %1 (Fichier → Ouvrir une leçon…)</source>
        <extracomment>The sheet&apos;s foot: %1 the lesson&apos;s file.</extracomment>
        <translation>Lesson: %1 (File → Open a lesson…)</translation>
    </message>
    <message>
        <source>Corrigé</source>
        <translation>Answers</translation>
    </message>
</context>
<context>
    <name>FichierLecon</name>
    <message>
        <source>Impossible d&apos;ouvrir la leçon « %1 » : %2</source>
        <translation>Cannot open the lesson “%1”: %2</translation>
    </message>
    <message>
        <source>le fichier est trop grand pour une leçon (%1 octets, %2 au plus).</source>
        <translation>the file is too large for a lesson (%1 bytes, %2 at most).</translation>
    </message>
    <message>
        <source>la leçon est trop longue pour être écrite.</source>
        <translation>the lesson is too long to be written.</translation>
    </message>
</context>
<context>
    <name>FichierSituation</name>
    <message>
        <source>Impossible d&apos;ouvrir la situation « %1 » : %2</source>
        <translation>Could not open the situation “%1”: %2</translation>
    </message>
    <message>
        <source>le fichier n&apos;existe pas.</source>
        <translation>the file does not exist.</translation>
    </message>
    <message>
        <source>le fichier ne peut pas être lu (%1).</source>
        <translation>the file cannot be read (%1).</translation>
    </message>
    <message>
        <source>ce n&apos;est pas un fichier, c&apos;est un dossier.</source>
        <translation>it is not a file, it is a folder.</translation>
    </message>
    <message>
        <source>ce n&apos;est pas un fichier ordinaire (c&apos;est un périphérique ou un tube).</source>
        <translation>it is not a regular file (it is a device or a pipe).</translation>
    </message>
    <message>
        <source>le fichier est trop grand pour une situation (%1 octets, %2 au plus).</source>
        <translation>the file is too large for a situation (%1 bytes, at most %2).</translation>
    </message>
    <message>
        <source>cette situation ne peut pas être écrite telle quelle.</source>
        <translation>this situation cannot be written as it stands.</translation>
    </message>
</context>
<context>
    <name>Graphiques</name>
    <message>
        <source>Temps (s)</source>
        <translation>Time (s)</translation>
    </message>
    <message>
        <source>Temps (min)</source>
        <translation>Time (min)</translation>
    </message>
    <message>
        <source>Temps (h)</source>
        <translation>Time (h)</translation>
    </message>
    <message>
        <source>Temps (J)</source>
        <translation>Time (d)</translation>
    </message>
</context>
<context>
    <name>ImagePrincipale</name>
    <message>
        <source>Image principale</source>
        <translation>Main picture</translation>
    </message>
    <message>
        <source>&amp;Image principale</source>
        <translation>M&amp;ain picture</translation>
    </message>
    <message>
        <source>&amp;Globe</source>
        <translation>&amp;Globe</translation>
    </message>
    <message>
        <source>&amp;Carte</source>
        <translation>&amp;Map</translation>
    </message>
    <message>
        <source>Gra&amp;phiques</source>
        <translation>Gra&amp;phs</translation>
    </message>
    <message>
        <source>Image &amp;suivante	F7</source>
        <translation>&amp;Next picture	F7</translation>
    </message>
</context>
<context>
    <name>Informations</name>
    <message>
        <source>Généralités * Voir également les informations relatives à chaque cas particulier</source>
        <translation>General information * See also the information given for each special case</translation>
    </message>
    <message>
        <source> ************** Lire attentivement le fichier.doc joint à ce document ***********************<byte value="xd"/>Représentation de Kestrune dans le référentiel Géocentrique<byte value="xd"/>ou le Référentiel Terrestre.******* Voir informations relatives à chaque cas particulier.*******<byte value="xd"/>*Possibilité de créer l&apos;animation de la rotation terrestre en cochant la case correspondante.<byte value="xd"/>*Choix et représentation des conditions initiales dans l&apos;un ou l&apos;autre des 2 référentiels.<byte value="xd"/>*Possib.de modifier la vitesse en cours de déplact. * Voir toutes les séquences dans les 2 référentiels<byte value="xd"/>Faire tourner l&apos;image pour visualiser sous tous les angles la trace d&apos;une trajectoire après enregistrement.<byte value="xd"/> *** UTILISER LE CLIC GAUCHE de la SOURIS au centre de l&apos;écran POUR CHANGER l&apos;ANGLE de VUE ****<byte value="xd"/> ************************** Utiliser le CLIC DROIT pour modifier le ZOOM  **********************<byte value="xd"/></source>
        <translation> ************** Read the accompanying .doc file carefully ***********************<byte value="xd"/>Kestrune shows the motion in the geocentric frame (GF)<byte value="xd"/>or in the Earth frame (EF).******* See the information given for each special case.*******<byte value="xd"/>*The Earth&apos;s rotation can be animated by ticking the corresponding box.<byte value="xd"/>*The initial conditions can be chosen and shown in either of the 2 frames.<byte value="xd"/>*The speed can be changed during the flight. * View every sequence in both frames<byte value="xd"/>Rotate the picture to view the recorded path of a trajectory from every angle.<byte value="xd"/> *** LEFT-CLICK with the MOUSE in the centre of the screen TO CHANGE the VIEWING ANGLE ****<byte value="xd"/> ************************** RIGHT-CLICK to change the ZOOM  **********************<byte value="xd"/></translation>
    </message>
    <message>
        <source>Situation initiale</source>
        <translation>Initial situation</translation>
    </message>
    <message>
        <source>*** Situation de départ: Chute sans vitesse init./RG ***  Actions possibles :<byte value="xd"/>* Raz puis augmenter la vitesse pour atteindre la satellisation * Changer l&apos;azimut et le plan de l&apos;orbite.<byte value="xd"/>* Avec AZ = 0 lancer des satellites dans le plan méridien et voir les trajectoires dans RT.<byte value="xd"/>Modifier la latitude  * Comparer les traject. dans les 2 référentiels pour une latitude +/- 90°(axe polaire)<byte value="xd"/>Comparer systématiquement les vecteurs Vitesse Initiale dans les 2 référentiels et interpréter leurs différences</source>
        <translation>*** Starting situation: fall from rest in the geocentric frame (GF) ***  Things to try:<byte value="xd"/>* Reset, then increase the speed until the body goes into orbit * Change the azimuth and the orbital plane.<byte value="xd"/>* With AZ = 0, launch satellites in the meridian plane and view their trajectories in the Earth frame.<byte value="xd"/>Change the latitude  * Compare the trajectories in the 2 frames for a latitude of +/- 90° (polar axis)<byte value="xd"/>Always compare the initial velocity vectors in the 2 frames and interpret their differences</translation>
    </message>
    <message>
        <source>Satellite Géostationnaire</source>
        <translation>Geostationary Satellite</translation>
    </message>
    <message>
        <source>Noter l&apos;altitude et la durée d&apos;une révolution (option Arrêt au Pt de Départ dans RG)<byte value="xd"/>Interpréter la situation dans RT. Noter les vitesses / RG et / RT.<byte value="xd"/>Observations dans RT : Prendre VI/RT = 0. Constater * Modifier l&apos;altitude initiale et/ou la vit.en vol<byte value="xd"/>Une curiosité: Angle de tir = +/- 90°, VI/RT = 0.1km/s puis 0.2 etc..<byte value="xd"/></source>
        <translation>Note the altitude and the time for one revolution (Stop at Start Pt. option, geocentric frame GF)<byte value="xd"/>Interpret the situation in the Earth frame (EF). Note the speeds / GF and / EF.<byte value="xd"/>Observations in EF: set Vi/EF = 0. Note what happens * Change the initial altitude and/or the speed in flight<byte value="xd"/>A curiosity: launch angle = +/- 90°, Vi/EF = 0.1km/s then 0.2, etc..<byte value="xd"/></translation>
    </message>
    <message>
        <source>Mise à poste d&apos;un satellite Géostationnaire</source>
        <translation>Placing a geostationary satellite on station</translation>
    </message>
    <message>
        <source>Principe général de la mise à poste d&apos;un satellite géostationnaire<byte value="xd"/>Opérations faites en pilotage automatique.<byte value="xd"/>Observer et noter les différentes phases du lancement.<byte value="xd"/>Faire cette observation dans chacun des deux référentiels.<byte value="xd"/></source>
        <translation>General principle of placing a geostationary satellite on station<byte value="xd"/>Operations carried out under automatic control.<byte value="xd"/>Observe and note the different phases of the launch.<byte value="xd"/>Make this observation in each of the two frames.<byte value="xd"/></translation>
    </message>
    <message>
        <source>Satellite Géosynchrone </source>
        <translation>Geosynchronous Satellite </translation>
    </message>
    <message>
        <source>Noter l&apos;altitude et la vitesse initiales. Contrairement au satellite  géostationnaire, l&apos;orbite n&apos;est plus dans le plan équatorial<byte value="xd"/>Observer la trajectoire dans le Réf.Terrestre. On pourra zoomer fortement et cocher l&apos;option Projection sur le globe terrestre.<byte value="xd"/>Evaluer les latitudes extrêmes de la courbe en 8 sachant que les parallèles sur le globe sont distants de 30°.<byte value="xd"/>Superposer les courbes obtenues en changeant l&apos;azimut.Chercher le lien entre l&apos;azimut et les extrema de la courbe en 8.<byte value="xd"/></source>
        <translation>Note the initial altitude and speed. Unlike the geostationary satellite, the orbit is no longer in the equatorial plane<byte value="xd"/>Observe the trajectory in the Earth frame. You can zoom in a long way and tick the Ground track on the globe option.<byte value="xd"/>Estimate the extreme latitudes of the figure-of-eight curve, given that the parallels on the globe are 30° apart.<byte value="xd"/>Superimpose the curves obtained by changing the azimuth. Find the link between the azimuth and the extrema of the figure-of-eight.<byte value="xd"/></translation>
    </message>
    <message>
        <source>Satellite de type Héliosynchrone</source>
        <translation>Sun-synchronous-type Satellite</translation>
    </message>
    <message>
        <source>Vérifier que la durée d&apos;une révolution est égale dans ce cas à 1 h 36 min<byte value="xd"/>En se plaçant dans RT vérifier qu&apos;au bout d&apos;un temps TT = 24 h le satellite reprend exactement<byte value="xd"/>la même trajectoire et dans le même sens.<byte value="xd"/>Le satellite repasse en un même point tous les jours à la même heure dans le même sens.<byte value="xd"/>Chercher à obtenir une trajectoire circulaire . TT est alors modifié.<byte value="xd"/>Ce genre de configuration est utilisé pour des satellites de type SPOT.</source>
        <translation>Check that in this case one revolution takes 1 h 36 min<byte value="xd"/>In the Earth frame, check that after a time TT = 24 h the satellite follows exactly<byte value="xd"/>the same path again, in the same direction.<byte value="xd"/>The satellite passes over the same point every day at the same time, in the same direction.<byte value="xd"/>Try to obtain a circular trajectory. TT then changes.<byte value="xd"/>This kind of configuration is used for satellites such as SPOT.</translation>
    </message>
    <message>
        <source>Tir de missile balistique</source>
        <translation>Ballistic missile launch</translation>
    </message>
    <message>
        <source>Un missile est lançé depuis un sous marin dans l&apos;hémisphère Sud . A 40 km d&apos;altitude le moteur de propulsion est coupé.<byte value="xd"/>La trajectoire du projectile est alors orientée E-NE et fait un angle de 45° avec le plan horizontal.<byte value="xd"/>La cible située dans l&apos;hémisphère nord est atteinte environ 4h plus tard.<byte value="xd"/>Voir la trajectoire sous différents angles dans RT puis dans RG (en augmentant dt).<byte value="xd"/>En activant les touches V+ et V- on peut rallumer les propulseurs (ou des rétropropulseurs) pendant le tir.</source>
        <translation>A missile is launched from a submarine in the Southern Hemisphere. At an altitude of 40 km the engine is cut off.<byte value="xd"/>The projectile&apos;s trajectory then heads east-north-east at an angle of 45° to the horizontal plane.<byte value="xd"/>The target, in the Northern Hemisphere, is reached about 4h later.<byte value="xd"/>View the path from various angles in the Earth frame, then in the geocentric frame (increase dt).<byte value="xd"/>With the V+ and V- buttons you can relight the engines (or retro-rockets) during the flight.</translation>
    </message>
    <message>
        <source>Tir vertical en sortie d&apos;atmosphère</source>
        <translation>Vertical launch from the edge of the atmosphere</translation>
    </message>
    <message>
        <source>La vitesse initiale doit être exprimée dans le référentiel terrestre. Augmenter progressivement<byte value="xd"/>cette vitesse jusque vers 11 km/s en ajustant le zoom.Observer dans les 2 référentiels.<byte value="xd"/> Observer la situation particulière avec VI/RT = 10.715 km/s<byte value="xd"/>Avec VI/RT = 11.08 km/s le mobile revient au bout d&apos;une vingtaine de jours. (Prendre dt = 10 s)<byte value="xd"/>Observer les trajectoires en modifiant la latitude du pt de lancement.<byte value="xd"/>Avec VI = 11.2 le mobile ne revient plus. Nous sommes au delà de la vitesse de libération.</source>
        <translation>The initial speed Vi must be given in the Earth frame (EF). Gradually increase<byte value="xd"/>this speed up to about 11 km/s, adjusting the zoom. Observe in both frames.<byte value="xd"/> Observe the special case Vi/EF = 10.715 km/s<byte value="xd"/>With Vi/EF = 11.08 km/s the projectile comes back after about twenty days. (Use dt = 10 s)<byte value="xd"/>Observe the trajectories while changing the latitude of the launch point.<byte value="xd"/>With Vi = 11.2 the projectile never comes back. We are beyond the escape velocity.</translation>
    </message>
    <message>
        <source>Mise en orbite circulaire. Tir vers l&apos;Est</source>
        <translation>Placing in circular orbit. Launch towards the East</translation>
    </message>
    <message>
        <source>Recherche de la vit.Init./RT pour orbite circulaire. Approche expérimentale : Se placer dans RT et<byte value="xd"/>chercher à obtenir le trait le plus fin possible après plusieurs tours.(Vérif 4.76 km/s)<byte value="xd"/>Autre approche : Calculer la vitesse d&apos;entraînement Ve due à la rotation terrestre (pour cette<byte value="xd"/>altitude dans le plan équatorial). Ici VI = Vc/RT = Vc/RG - Ve.<byte value="xd"/>On pourra calculer et vérifier la période de l&apos;orbite circulaire dans RT.</source>
        <translation>Find the initial speed Vi in the Earth frame (EF) for a circular orbit. Experimental method: in EF,<byte value="xd"/>try to get the thinnest possible line after several turns. (Check: 4.76 km/s)<byte value="xd"/>Another approach: calculate the speed Ve due to the Earth&apos;s rotation (geocentric frame GF, for this<byte value="xd"/>altitude in the equatorial plane). Here Vi = Vc/EF = Vc/GF - Ve.<byte value="xd"/>You can calculate and check the period of the circular orbit in EF.</translation>
    </message>
    <message>
        <source>Mise en orbite circulaire. Tir vers l&apos;Ouest</source>
        <translation>Placing in circular orbit. Launch towards the West</translation>
    </message>
    <message>
        <source>Utiliser la même approche expérimentale que pour le tir vers l&apos;Est.<byte value="xd"/>Calcul théorique: On aura ici VI = Vc/RT = Vc/RG + Ve avec Ve = w * (RT + h)<byte value="xd"/>Reflexion sur la mise en évidence de l&apos;effet d&apos;entraînement de la rotation terrestre.<byte value="xd"/>Ici Vit. de circularisation/RT proche de 6.58 km/s.<byte value="xd"/></source>
        <translation>Same experimental approach as for the eastward launch, in the Earth frame (EF).<byte value="xd"/>Theory: here Vi = Vc/EF = Vc/GF + Ve, GF = geocentric frame, Ve = w * (RT + h)<byte value="xd"/>Think about how this reveals the effect of the Earth&apos;s rotation on the launch speed.<byte value="xd"/>Here the circular orbit speed/EF is close to 6.58 km/s.<byte value="xd"/></translation>
    </message>
    <message>
        <source>Chute depuis une hypertour</source>
        <translation>Fall from a very tall tower</translation>
    </message>
    <message>
        <source>Voir fichier.doc joint. * La tour construite sur l&apos;équateur a une hauteur de 12500 km.<byte value="xd"/>La rentrée dans l&apos;atmosphère se fait à 8.97 km/s après 1 h13 min d&apos;une chute déviée vers l&apos;Est.<byte value="xd"/>Chercher à partir de quelle altitude le mobile passe à côté de la terre.Obsrv la forme des trajectoires. <byte value="xd"/>Voir pour l&apos;altitude 23 625 km. Donner maintenant à la tour une hauteur de 35785 km. Que se passe-t-il ? <byte value="xd"/>Augmenter ensuite cette hauteur. Faire des essais en construisant des tours sous d&apos;autres latitudes.</source>
        <translation>See the accompanying .doc file. * The tower, built on the equator, is 12500 km high.<byte value="xd"/>Re-entry into the atmosphere happens at 8.97 km/s after a 1 h 13 min fall deflected eastwards.<byte value="xd"/>Find the altitude above which the object misses the Earth. Observe the shapes of the trajectories. <byte value="xd"/>Try the altitude 23 625 km. Now make the tower 35785 km high. What happens? <byte value="xd"/>Then increase this height. Experiment by building towers at other latitudes.</translation>
    </message>
</context>
<context>
    <name>Lecon</name>
    <message>
        <source>Période</source>
        <translation>Period</translation>
    </message>
    <message>
        <source>Demi-grand axe</source>
        <translation>Semi-major axis</translation>
    </message>
    <message>
        <source>Excentricité</source>
        <translation>Eccentricity</translation>
    </message>
    <message>
        <source>Altitude du périgée</source>
        <translation>Perigee altitude</translation>
    </message>
    <message>
        <source>Altitude de l&apos;apogée</source>
        <translation>Apogee altitude</translation>
    </message>
    <message>
        <source>Portée</source>
        <translation>Range</translation>
    </message>
    <message>
        <source>T²/a³</source>
        <translation>T²/a³</translation>
    </message>
    <message>
        <source>Altitude la plus haute</source>
        <translation>Highest altitude</translation>
    </message>
    <message>
        <source>Durée du vol</source>
        <translation>Time of flight</translation>
    </message>
    <message>
        <source>la commande %1 n&apos;est pas l&apos;une de : altitude, vitesse, latitude, azimut, angle, pas.</source>
        <translation>the control %1 is not one of: altitude, vitesse, latitude, azimut, angle, pas.</translation>
    </message>
    <message>
        <source>elle n&apos;a pas de question.</source>
        <translation>it has no question.</translation>
    </message>
    <message>
        <source>la figure %1 n&apos;est pas l&apos;une de : periode, demi_grand_axe, excentricite, perigee, apogee, portee, kepler, altitude_max, duree.</source>
        <translation>the figure %1 is not one of: periode, demi_grand_axe, excentricite, perigee, apogee, portee, kepler, altitude_max, duree.</translation>
    </message>
    <message>
        <source>la tolérance doit être comprise entre 0 et 100 %.</source>
        <translation>the tolerance must lie between 0 and 100 %.</translation>
    </message>
    <message>
        <source>la durée doit être comprise entre 0 et 31622400 s.</source>
        <translation>the duration must lie between 0 and 31622400 s.</translation>
    </message>
    <message>
        <source>la situation %1 doit être un fichier placé à côté de la leçon (un nom sans « / »).</source>
        <translation>the situation %1 must be a file beside the lesson (a name without “/”).</translation>
    </message>
    <message>
        <source>elle n&apos;a ni fichier de situation ni situation écrite.</source>
        <translation>it has neither a situation file nor a situation written in it.</translation>
    </message>
    <message>
        <source>ce fichier n&apos;est pas une leçon Kestrune.</source>
        <translation>this file is not a Kestrune lesson.</translation>
    </message>
    <message>
        <source>cette leçon vient d&apos;une version plus récente de Kestrune.</source>
        <translation>this lesson comes from a newer version of Kestrune.</translation>
    </message>
    <message>
        <source>ligne %1 : la clé %2 n&apos;est pas une clé des leçons Kestrune.</source>
        <translation>line %1: the key %2 is not a key of Kestrune lessons.</translation>
    </message>
    <message>
        <source>la leçon n&apos;a pas de titre.</source>
        <translation>the lesson has no title.</translation>
    </message>
    <message>
        <source>la leçon n&apos;a aucune étape.</source>
        <translation>the lesson has no step.</translation>
    </message>
    <message>
        <source>étape %1 : %2</source>
        <extracomment>%1: the step&apos;s number, %2: why it is refused.</extracomment>
        <translation>step %1: %2</translation>
    </message>
    <message>
        <source>la valeur %1 de %2 n&apos;est pas un nombre.</source>
        <translation>the value %1 of %2 is not a number.</translation>
    </message>
</context>
<context>
    <name>Legende</name>
    <message>
        <source>Conditions choisies</source>
        <translation>Chosen conditions</translation>
    </message>
    <message>
        <source>%1 (modifié)</source>
        <extracomment>The name of a case whose conditions were changed since.</extracomment>
        <translation>%1 (modified)</translation>
    </message>
    <message>
        <source>pas encore lancé</source>
        <translation>not launched yet</translation>
    </message>
    <message>
        <source>référentiel terrestre</source>
        <translation>Earth frame</translation>
    </message>
    <message>
        <source>référentiel géocentrique</source>
        <translation>geocentric frame</translation>
    </message>
    <message>
        <source>Pas de temps : %1 s ; %2 ; temps du vol : %3</source>
        <extracomment>The caption band of a picture: %1 the time step in s, %2 the frame, %3 the time of flight.</extracomment>
        <translation>Time step: %1 s; %2; flight time: %3</translation>
    </message>
    <message>
        <source>Orbite circulaire à %1 km</source>
        <extracomment>The name of the conditions the entry &quot;Orbite circulaire à cette altitude&quot; set; %1 in km.</extracomment>
        <translation>Circular orbit at %1 km</translation>
    </message>
</context>
<context>
    <name>LigneAnnonce</name>
    <message>
        <source>Annonce de la fin du vol</source>
        <translation>End-of-flight announcement</translation>
    </message>
</context>
<context>
    <name>MenuFichier</name>
    <message>
        <source>Situations Kestrune (*.kestrune)</source>
        <translation>Kestrune situations (*.kestrune)</translation>
    </message>
    <message>
        <source>Images PNG (*.png)</source>
        <translation>PNG images (*.png)</translation>
    </message>
    <message>
        <source>Images PNG à imprimer, fond blanc (*.png)</source>
        <translation>PNG images for printing, white background (*.png)</translation>
    </message>
    <message>
        <source>Ouvrir une situation</source>
        <translation>Open a situation</translation>
    </message>
    <message>
        <source>Enregistrer la situation</source>
        <translation>Save the situation</translation>
    </message>
    <message>
        <source>Enregistrer l&apos;image</source>
        <translation>Save the picture</translation>
    </message>
    <message>
        <source>Exporter la chronologie</source>
        <translation>Export the timeline</translation>
    </message>
    <message>
        <source>&amp;Fichier</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Ouvrir une situation…</source>
        <translation>&amp;Open a situation…</translation>
    </message>
    <message>
        <source>&amp;Enregistrer la situation…</source>
        <translation>&amp;Save the situation…</translation>
    </message>
    <message>
        <source>Enregistrer l&apos;&amp;image…</source>
        <translation>Save the &amp;picture…</translation>
    </message>
    <message>
        <source>&amp;Copier l&apos;image</source>
        <translation>&amp;Copy the picture</translation>
    </message>
    <message>
        <source>E&amp;xporter la chronologie (CSV)…</source>
        <translation>E&amp;xport the timeline (CSV)…</translation>
    </message>
    <message>
        <source>Commentaire pour la classe (facultatif)</source>
        <translation>Comment for the class (optional)</translation>
    </message>
    <message>
        <source>Aucun vol n&apos;a encore été lancé : il n&apos;y a pas de chronologie à exporter.</source>
        <translation>No flight has been launched yet: there is no timeline to export.</translation>
    </message>
    <message>
        <source>Fiche de travail</source>
        <translation>Worksheet</translation>
    </message>
    <message>
        <source>Documents PDF (*.pdf)</source>
        <translation>PDF documents (*.pdf)</translation>
    </message>
    <message>
        <source>Fiche de &amp;travail (PDF)…</source>
        <translation>&amp;Worksheet (PDF)…</translation>
    </message>
    <message>
        <source>&amp;Enregistrer…</source>
        <translation>&amp;Save…</translation>
    </message>
    <message>
        <source>Im&amp;primer…</source>
        <translation>P&amp;rint…</translation>
    </message>
    <message>
        <source>&amp;Imprimer…</source>
        <translation>&amp;Print…</translation>
    </message>
    <message>
        <source>Ouvrir une leçon</source>
        <translation>Open a lesson</translation>
    </message>
    <message>
        <source>Leçons Kestrune (*.kestrune-lecon)</source>
        <translation>Kestrune lessons (*.kestrune-lecon)</translation>
    </message>
    <message>
        <source>Ouvrir une &amp;leçon…</source>
        <translation>Open a &amp;lesson…</translation>
    </message>
    <message>
        <source>Leço&amp;ns fournies</source>
        <translation>S&amp;hipped lessons</translation>
    </message>
    <message>
        <source>La fiche n&apos;a pas pu être imprimée.</source>
        <translation>The sheet could not be printed.</translation>
    </message>
    <message>
        <source>Enregistrer la leçon</source>
        <translation>Save the lesson</translation>
    </message>
    <message>
        <source>La leçon tient les conditions de son étape. Fermez le panneau « Leçon » pour ouvrir une situation.</source>
        <translation>The lesson holds its step&apos;s conditions. Close the “Lesson” panel to open a situation.</translation>
    </message>
    <message>
        <source>Fiche de la leçon</source>
        <translation>Lesson sheet</translation>
    </message>
    <message>
        <source>Fiche de la leçon (P&amp;DF)…</source>
        <translation>Lesson sheet (P&amp;DF)…</translation>
    </message>
    <message>
        <source>Ajouter une page de corrigé, avec les figures mesurées de chaque étape ?</source>
        <translation>Add a page of answers, with each step&apos;s measured figure?</translation>
    </message>
    <message>
        <source>Ouvrez d&apos;abord une leçon (Fichier → Ouvrir une leçon…).</source>
        <translation>Open a lesson first (File → Open a lesson…).</translation>
    </message>
    <message>
        <source>La fiche n&apos;a pas pu être faite.</source>
        <translation>The sheet could not be made.</translation>
    </message>
</context>
<context>
    <name>MenuFigures</name>
    <message>
        <source>&amp;Vitesse dans le référentiel géocentrique</source>
        <translation>&amp;Velocity in the geocentric frame</translation>
    </message>
    <message>
        <source>Vitesse par rapport à la &amp;Terre</source>
        <translation>Velocity relative to the &amp;Earth</translation>
    </message>
    <message>
        <source>&amp;Pesanteur</source>
        <translation>&amp;Gravity</translation>
    </message>
    <message>
        <source>Vec&amp;teurs</source>
        <translation>Vec&amp;tors</translation>
    </message>
    <message>
        <source>T&amp;ous</source>
        <translation>&amp;All</translation>
    </message>
    <message>
        <source>&amp;Aucun</source>
        <translation>&amp;None</translation>
    </message>
    <message>
        <source>Sec&amp;teurs des aires</source>
        <translation>Area sec&amp;tors</translation>
    </message>
    <message>
        <source> par période</source>
        <translation> per period</translation>
    </message>
    <message>
        <source>&amp;Durée choisie…</source>
        <translation>&amp;Custom duration…</translation>
    </message>
    <message>
        <source>Secteurs des aires</source>
        <translation>Area sectors</translation>
    </message>
    <message>
        <source>Durée de chaque secteur (min) :</source>
        <translation>Duration of each sector (min):</translation>
    </message>
    <message>
        <source>&amp;Aires balayées (2e loi de Kepler)</source>
        <translation>&amp;Swept areas (Kepler&apos;s second law)</translation>
    </message>
    <message>
        <source>&amp;Aires balayées (2e loi de Kepler) : en référentiel géocentrique seulement</source>
        <translation>&amp;Swept areas (Kepler&apos;s second law): in the geocentric frame only</translation>
    </message>
    <message>
        <source>&amp;Vitesse dans le référentiel géocentrique : en vue géocentrique seulement</source>
        <translation>&amp;Velocity in the geocentric frame: in the geocentric view only</translation>
    </message>
</context>
<context>
    <name>MenuLangue</name>
    <message>
        <source>&amp;Automatique</source>
        <translation>&amp;Automatic</translation>
    </message>
    <message>
        <source>Langue</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Kestrune parlera la langue choisie à son prochain démarrage.
Redémarrer maintenant ? La situation en cours sera perdue.</source>
        <translation>Kestrune will use the chosen language the next time it starts.
Restart now? The current situation will be lost.</translation>
    </message>
    <message>
        <source>&amp;Redémarrer maintenant</source>
        <translation>&amp;Restart now</translation>
    </message>
    <message>
        <source>&amp;Plus tard</source>
        <translation>&amp;Later</translation>
    </message>
    <message>
        <source>&amp;Langue</source>
        <translation>&amp;Language</translation>
    </message>
</context>
<context>
    <name>MenuVue</name>
    <message>
        <source>&amp;Vue</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>Zoom &amp;avant</source>
        <translation>Zoom &amp;in</translation>
    </message>
    <message>
        <source>Zoom a&amp;rrière</source>
        <translation>Zoom &amp;out</translation>
    </message>
    <message>
        <source>Vue d&apos;&amp;ensemble</source>
        <translation>O&amp;verview</translation>
    </message>
    <message>
        <source>Fin</source>
        <translation>End</translation>
    </message>
    <message>
        <source>Vue de &amp;départ</source>
        <translation>&amp;Starting view</translation>
    </message>
    <message>
        <source>Origine</source>
        <translation>Home</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Manoeuvre d&apos;apogée 1</source>
        <translation>Apogee burn 1</translation>
    </message>
    <message>
        <source>Manoeuvre d&apos;apogée 2</source>
        <translation>Apogee burn 2</translation>
    </message>
    <message>
        <source>Manoeuvre d&apos;apogée 3</source>
        <translation>Apogee burn 3</translation>
    </message>
    <message>
        <source>Mise à poste du satellite</source>
        <translation>Satellite positioning</translation>
    </message>
    <message>
        <source>Mise à poste du satellite (correction)</source>
        <translation>Satellite positioning (correction)</translation>
    </message>
    <message>
        <source>Orbite basse : Altitude 200 km</source>
        <translation>Low orbit: altitude 200 km</translation>
    </message>
    <message>
        <source>Orbite de transfert GTO</source>
        <translation>GTO transfer orbit</translation>
    </message>
    <message>
        <source>Arrêt : retour au départ (calcul)</source>
        <translation>Stop: back at start (computed)</translation>
    </message>
    <message>
        <source>Satellite Géostationnaire</source>
        <translation>Geostationary satellite</translation>
    </message>
    <message>
        <source>Satellite Géosynchrone</source>
        <translation>Geosynchronous sat.</translation>
    </message>
    <message>
        <source>Orbite héliosynchrone</source>
        <translation>Sun-synchronous orbit</translation>
    </message>
    <message>
        <source>Tir vertical</source>
        <translation>Vert. launch</translation>
    </message>
    <message>
        <source>Missile</source>
        <translation>Missile</translation>
    </message>
    <message>
        <source>Saut depuis une hypertour</source>
        <translation>Fall from a hypertower</translation>
    </message>
    <message>
        <source>V + (+5 %)</source>
        <translation>V + (+5 %)</translation>
    </message>
    <message>
        <source>V - (-5 %)</source>
        <translation>V - (-5 %)</translation>
    </message>
</context>
<context>
    <name>Mesures</name>
    <message>
        <source> (%1 % à la dernière manœuvre)</source>
        <extracomment>%1: the relative jump of the areal speed, signed (&quot;+5,1&quot;).</extracomment>
        <translation> (%1 % at the last manoeuvre)</translation>
    </message>
    <message>
        <source> J </source>
        <extracomment>Days, as the readouts of the elapsed time write them.</extracomment>
        <translation> d </translation>
    </message>
    <message>
        <source>Orbite</source>
        <translation>Orbit</translation>
    </message>
    <message>
        <source>Demi-grand axe</source>
        <translation>Semi-major axis</translation>
    </message>
    <message>
        <source>Excentricité</source>
        <translation>Eccentricity</translation>
    </message>
    <message>
        <source>Altitude du périgée</source>
        <translation>Perigee altitude</translation>
    </message>
    <message>
        <source>Altitude de l&apos;apogée</source>
        <translation>Apogee altitude</translation>
    </message>
    <message>
        <source>Période (loi de Kepler)</source>
        <translation>Period (Kepler&apos;s third law)</translation>
    </message>
    <message>
        <source>Inclinaison</source>
        <translation>Inclination</translation>
    </message>
    <message>
        <source>Vitesse aréolaire |r × v| / 2</source>
        <translation>Areal velocity |r × v| / 2</translation>
    </message>
    <message>
        <source>Énergie cinétique</source>
        <translation>Kinetic energy</translation>
    </message>
    <message>
        <source>Énergie potentielle</source>
        <translation>Potential energy</translation>
    </message>
    <message>
        <source>Énergie totale</source>
        <translation>Total energy</translation>
    </message>
    <message>
        <source>Variation de l&apos;énergie totale</source>
        <translation>Change in total energy</translation>
    </message>
    <message>
        <source>Altitude la plus basse</source>
        <translation>Lowest altitude</translation>
    </message>
    <message>
        <source>Altitude la plus haute</source>
        <translation>Highest altitude</translation>
    </message>
    <message>
        <source>Période mesurée</source>
        <translation>Measured period</translation>
    </message>
    <message>
        <source>fermée (ellipse)</source>
        <translation>closed (ellipse)</translation>
    </message>
    <message>
        <source>ouverte : le mobile s&apos;échappe</source>
        <translation>open: the body escapes</translation>
    </message>
    <message>
        <source>sous la surface : l&apos;orbite rencontre la Terre</source>
        <translation>below the surface: the orbit meets the Earth</translation>
    </message>
    <message>
        <source> depuis la dernière manœuvre</source>
        <translation> since the last manoeuvre</translation>
    </message>
    <message>
        <source> (mesurée un tour après la dernière manœuvre)</source>
        <translation> (measured one revolution after the last manoeuvre)</translation>
    </message>
    <message>
        <source>Période mesurée (retour au départ)</source>
        <translation>Measured period (return to start)</translation>
    </message>
    <message>
        <source>Pesanteur de %1 m/s² au lieu de %2 (lancement vu dans le référentiel terrestre) : voir Aide &gt; Notes pour l&apos;enseignant.</source>
        <extracomment>%1: the gravity of the run, %2: the program&apos;s, in m/s².</extracomment>
        <translation>Gravity of %1 m/s² instead of %2 (launch viewed in the Earth frame): see Help &gt; Notes for the teacher.</translation>
    </message>
    <message>
        <source>Énergie totale changée de plus de 0,1 % depuis la dernière manœuvre : c&apos;est la dérive du calcul pas à pas (un pas plus petit la réduit) ; voir Aide &gt; Notes pour l&apos;enseignant.</source>
        <translation>Total energy changed by more than 0.1 % since the last manoeuvre: this is the drift of the step-by-step calculation (a smaller time step reduces it); see Help &gt; Notes for the teacher.</translation>
    </message>
    <message>
        <source>Énergie totale changée de plus de 0,1 % : c&apos;est la dérive du calcul pas à pas (un pas plus petit la réduit) ; voir Aide &gt; Notes pour l&apos;enseignant.</source>
        <translation>Total energy changed by more than 0.1 %: this is the drift of the step-by-step calculation (a smaller time step reduces it); see Help &gt; Notes for the teacher.</translation>
    </message>
    <message>
        <source>Me&amp;sures</source>
        <translation>Mea&amp;surements</translation>
    </message>
    <message>
        <source>&amp;Mesures et graphiques</source>
        <translation>&amp;Measurements and graphs</translation>
    </message>
    <message>
        <source>Mesures</source>
        <translation>Measurements</translation>
    </message>
</context>
<context>
    <name>ModeProjecteur</name>
    <message>
        <source>Mode &amp;projecteur</source>
        <translation>&amp;Projector mode</translation>
    </message>
</context>
<context>
    <name>Notes</name>
    <message>
        <source>Le modèle simplifie la physique en quelques points qu&apos;une classe peut remarquer dans les chiffres de « Mesures ». Les valeurs citées ici sont celles que donne le programme.</source>
        <translation>The model simplifies the physics in a few ways that a class may notice in the figures shown by “Measurements”. The values quoted here are those given by the program.</translation>
    </message>
    <message>
        <source>La Terre du programme. La Terre est un point massif : la pesanteur vaut G0 × RT² / r², avec G0 = 9,8005 m/s² et RT = 6380 km. Ce μ = G0 × RT² dépasse de 0,081 % celui de la Terre réelle : l&apos;orbite circulaire d&apos;un jour sidéral est à 35 796 km d&apos;altitude, et non à 35 786 km, et le cas « Satellite Géostationnaire » a une période de Kepler de 86 163,2 s pour un jour sidéral de 86 164 s. Les lois de Kepler se vérifient exactement avec ce μ ; pour comparer avec les tables, dire que la Terre du programme est un peu plus lourde que la vraie.</source>
        <translation>The program&apos;s Earth. The Earth is a point mass: gravity is G0 × RT² / r², with G0 = 9.8005 m/s² and RT = 6380 km. This μ = G0 × RT² exceeds that of the real Earth by 0.081 %: the circular orbit whose period is one sidereal day lies at an altitude of 35 796 km, not 35 786 km, and the “Geostationary Satellite” case has a Kepler period of 86 163.2 s for a sidereal day of 86 164 s. Kepler&apos;s laws are satisfied exactly with this μ; when comparing with data tables, say that the program&apos;s Earth is slightly heavier than the real one.</translation>
    </message>
    <message>
        <source>Une pesanteur qui dépend du référentiel affiché. Un mobile lancé sans vitesse par rapport à la Terre à plus de 25 000 km d&apos;altitude, le référentiel terrestre affiché, vole avec G0 = 9,793 m/s², pour que le satellite géostationnaire reste immobile à l&apos;écran. Le même départ à 35 785 km donne alors e = 0,000016 et T = 86 166,8 s avec le référentiel terrestre affiché, mais e = 0,00075 et T = 86 035 s avec le référentiel géocentrique. « Mesures » le signale sous ses lectures. Pour comparer les deux référentiels, donner la vitesse dans le référentiel géocentrique (3,08 km/s, cas « Satellite Géostationnaire »).</source>
        <translation>Gravity that depends on the frame displayed. A body launched with no speed relative to the Earth at an altitude above 25 000 km, with the Earth frame displayed, flies with G0 = 9.793 m/s², so that the geostationary satellite stays still on the screen. The same start at 35 785 km then gives e = 0.000016 and T = 86 166.8 s with the Earth frame displayed, but e = 0.00075 and T = 86 035 s with the geocentric frame. “Measurements” points this out below its readings. To compare the two frames, give the speed in the geocentric frame (3.08 km/s, “Geostationary Satellite” case).</translation>
    </message>
    <message>
        <source>La mise à poste automatique. Au premier apogée de l&apos;orbite de transfert, le programme ramène le satellite à l&apos;altitude géostationnaire, sans message : le périgée passe de 200 à 126 km et l&apos;énergie totale baisse de 0,05 MJ/kg. La mise à poste s&apos;achève sur une orbite de 35 742 × 36 055 km et de 86 480 s, proche de l&apos;orbite géostationnaire sans l&apos;être : le satellite dérive lentement. Les lectures de « Mesures » (périgée, apogée, période) le montrent.</source>
        <translation>Automatic placing on station. At the first apogee of the transfer orbit, the program brings the satellite back to geostationary altitude without any message: the perigee drops from 200 to 126 km and the total energy falls by 0.05 MJ/kg. The placing on station ends on an orbit of 35 742 × 36 055 km with a period of 86 480 s, close to the geostationary orbit without being on it: the satellite drifts slowly. The readings in “Measurements” (perigee, apogee, period) show this.</translation>
    </message>
    <message>
        <source>Une Terre sans aplatissement. Sans le renflement de l&apos;équateur, le plan de l&apos;orbite du cas « Satellite Héliosynchrone » ne tourne pas : dans ce modèle, il n&apos;est pas héliosynchrone, bien que sa période (5745,1 s) et son inclinaison (98°) soient celles d&apos;un vrai. Sa trace au sol revient chaque jour sidéral, après 14,998 révolutions. C&apos;est l&apos;aplatissement de la Terre réelle qui fait tourner ce plan d&apos;environ 1° par jour.</source>
        <translation>An Earth without flattening. Without the equatorial bulge, the orbital plane of the “Sun-synchronous Satellite” case does not precess: in this model the orbit is not sun-synchronous, although its period (5745.1 s) and its inclination (98°) are those of a real one. Its ground track repeats every sidereal day, after 14.998 revolutions. It is the flattening of the real Earth that makes this plane precess by about 1° per day.</translation>
    </message>
    <message>
        <source>La dérive due au pas de temps. Le calcul pas à pas ne conserve pas exactement l&apos;énergie, d&apos;autant moins que le pas est grand. En 30 jours, l&apos;énergie totale de l&apos;orbite basse de 200 km (7,79 km/s vers l&apos;est) varie de 0,000024 % au pas de 0,5 s, mais de 0,19 % au pas de 10 s ; en un an au pas de 10 s, son apogée monte de 212 à 357 km. « Mesures » le signale quand la « Variation de l&apos;énergie totale » dépasse 0,1 % (une manœuvre, « V + » ou « V - », la change aussi). Pour l&apos;éviter, prendre un pas plus petit.</source>
        <translation>Drift due to the time step. The step-by-step calculation does not conserve energy exactly, and the larger the step, the less it does. Over 30 days, the total energy of the 200 km low orbit (7.79 km/s eastwards) changes by 0.000024 % with a step of 0.5 s, but by 0.19 % with a step of 10 s; over one year with a 10 s step, its apogee rises from 212 to 357 km. “Measurements” flags this when the “Change in total energy” exceeds 0.1 % (a manoeuvre, “V +” or “V -”, also changes it). To avoid this, use a smaller step.</translation>
    </message>
    <message>
        <source>La vitesse par rapport à la Terre. C&apos;est la distance parcourue pendant le dernier pas divisée par le pas : une vitesse moyenne sur le pas. Au pas de 10 s, un tir vertical à 8 km/s l&apos;affiche jusqu&apos;à 0,05 km/s trop haute en montant et trop basse en retombant. La vitesse initiale par rapport à la Terre, sur son bouton, vient d&apos;un premier pas d&apos;essai : 7,92 km/s au lieu de 8,01 km/s pour ce tir (8 km/s donnés dans le référentiel géocentrique). Un pas plus petit réduit ces écarts.</source>
        <translation>The speed relative to the Earth. It is the distance travelled during the last step divided by the step: an average speed over the step. With a 10 s step, a vertical launch at 8 km/s shows it up to 0.05 km/s too high on the way up and too low on the way down. The initial speed relative to the Earth, shown on its button, comes from a first trial step: 7.92 km/s instead of 8.01 km/s for this launch (8 km/s given in the geocentric frame). A smaller step reduces these discrepancies.</translation>
    </message>
    <message>
        <source>Le retour au point de départ. L&apos;« Arrêt au Pt. de Départ » le détecte sur l&apos;écran, quand le mobile repasse à quelques twips (1/1440 de pouce) de son point de départ : l&apos;arrêt dépend donc du zoom et de l&apos;écran ; au zoom 1,5, une révolution du satellite géostationnaire s&apos;arrête environ 17 s avant sa période de Kepler. Quand l&apos;écran ne voit pas le retour (orbite trop petite à l&apos;écran, pas trop grand), le vol s&apos;arrête au retour calculé, et la ligne de message l&apos;écrit. La « Période mesurée » de « Mesures » est toujours celle du retour calculé, le passage du mobile dans la direction de son point de départ : elle ne dépend ni du zoom ni de l&apos;écran.</source>
        <translation>The return to the starting point. “Stop at start pt. (GF)” detects it on the screen, when the body passes back within a few twips (1/1440 inch) of its starting point: the stop therefore depends on the zoom and on the screen; at zoom 1.5, one revolution of the geostationary satellite stops about 17 s before its Kepler period. When the screen does not see the return (orbit too small on the screen, step too large), the flight stops at the calculated return, and the message line says so. The “Measured period” in “Measurements” is always that of the calculated return, when the body crosses the direction of its starting point: it depends neither on the zoom nor on the screen.</translation>
    </message>
    <message>
        <source>Notes pour l&apos;enseignant</source>
        <translation>Notes for the teacher</translation>
    </message>
</context>
<context>
    <name>OngletsPanneaux</name>
    <message>
        <source>Posé sur l&apos;image faute de place à côté : refermez-le par son menu pour revoir toute l&apos;image.</source>
        <translation>Placed over the picture for lack of room beside it: close it from its menu to see the whole picture again.</translation>
    </message>
</context>
<context>
    <name>Raccourcis</name>
    <message>
        <source>Échap</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Commandes du vol (quand le bouton est disponible) :<byte value="xd"/></source>
        <translation>Flight controls (when the button is available):<byte value="xd"/></translation>
    </message>
    <message>
        <source><byte value="xd"/>Vue, quand la zone de dessin a le focus (clic sur le dessin, ou touche Tab après les commandes) :<byte value="xd"/>Flèches gauche et droite : tourner la vue de 5° (azimut)<byte value="xd"/>Flèches haut et bas : incliner la vue de 5° (élévation)<byte value="xd"/>Maj + flèche : pas de 15°<byte value="xd"/>+ ou Page précédente : agrandir ; - ou Page suivante : réduire<byte value="xd"/>Origine : vue de départ<byte value="xd"/>Fin : vue d&apos;ensemble (toute l&apos;orbite, ou toute la trajectoire tracée)<byte value="xd"/>Les mêmes commandes sont dans le menu Vue.<byte value="xd"/><byte value="xd"/>F7, partout : image principale suivante (globe, carte, graphiques).<byte value="xd"/><byte value="xd"/>Menus : Alt + lettre soulignée, puis les flèches et Entrée.</source>
        <translation><byte value="xd"/>View, when the drawing area has the focus (click the drawing, or press Tab after the controls):<byte value="xd"/>Left and right arrow keys: turn the view by 5° (azimuth)<byte value="xd"/>Up and down arrow keys: tilt the view by 5° (elevation)<byte value="xd"/>Shift + arrow key: steps of 15°<byte value="xd"/>+ or Page Up: zoom in; - or Page Down: zoom out<byte value="xd"/>Home: starting view<byte value="xd"/>End: overall view (the whole orbit, or the whole trajectory drawn)<byte value="xd"/>The same commands are in the View menu.<byte value="xd"/><byte value="xd"/>F7, anywhere: next main picture (globe, map, graphs).<byte value="xd"/><byte value="xd"/>Menus: Alt + underlined letter, then the arrow keys and Enter.</translation>
    </message>
    <message>
        <source>Fin du vol : le mobile est descendu à 35 km d&apos;altitude</source>
        <translation>End of flight: the body came down to an altitude of 35 km</translation>
    </message>
    <message>
        <source>Fin du vol : retour au point de départ</source>
        <translation>End of flight: back at the starting point</translation>
    </message>
    <message>
        <source>Vol arrêté</source>
        <translation>Flight stopped</translation>
    </message>
    <message>
        <source>%1, après %2.</source>
        <extracomment>How the run ended (%1), then the time it lasted (%2, as the readouts write it).</extracomment>
        <translation>%1, after %2.</translation>
    </message>
    <message>
        <source>Raccourcis clavier</source>
        <translation>Keyboard shortcuts</translation>
    </message>
    <message>
        <source>Vue du globe et de la trajectoire</source>
        <translation>View of the globe and the trajectory</translation>
    </message>
    <message>
        <source>Flèches : tourner la vue, Maj + flèche : grand pas. Plus, moins, Page précédente, Page suivante : zoom. Origine : vue de départ. Fin : vue d&apos;ensemble.</source>
        <translation>Arrow keys: turn the view; Shift + arrow key: large step. Plus, minus, Page Up, Page Down: zoom. Home: starting view. End: overall view.</translation>
    </message>
    <message>
        <source>%1 : %2</source>
        <extracomment>A key (%1) and the button it clicks (%2).</extracomment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>RedactionLecon</name>
    <message>
        <source>Écrire une leçon</source>
        <translation>Write a lesson</translation>
    </message>
    <message>
        <source>No&amp;uvelle leçon…</source>
        <translation>N&amp;ew lesson…</translation>
    </message>
    <message>
        <source>&amp;Ajouter l&apos;étape…</source>
        <translation>&amp;Add the step…</translation>
    </message>
    <message>
        <source>Une leçon a au plus %1 étapes.</source>
        <translation>A lesson has at most %1 steps.</translation>
    </message>
</context>
<context>
    <name>Resultats</name>
    <message>
        <source>N°</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Cas</source>
        <translation>Case</translation>
    </message>
    <message>
        <source>Altitude (km)</source>
        <translation>Altitude (km)</translation>
    </message>
    <message>
        <source>Vit./RG (km/s)</source>
        <translation>Speed/GF (km/s)</translation>
    </message>
    <message>
        <source>Vit./RT (km/s)</source>
        <translation>Speed/EF (km/s)</translation>
    </message>
    <message>
        <source>Latitude (°)</source>
        <translation>Latitude (°)</translation>
    </message>
    <message>
        <source>Azimut (°)</source>
        <translation>Azimuth (°)</translation>
    </message>
    <message>
        <source>Angle (°)</source>
        <translation>Angle (°)</translation>
    </message>
    <message>
        <source>Vitesse donnée</source>
        <translation>Speed given in</translation>
    </message>
    <message>
        <source>dt (s)</source>
        <translation>dt (s)</translation>
    </message>
    <message>
        <source>Fin</source>
        <translation>End</translation>
    </message>
    <message>
        <source>Durée (s)</source>
        <translation>Duration (s)</translation>
    </message>
    <message>
        <source>a (km)</source>
        <translation>a (km)</translation>
    </message>
    <message>
        <source>e</source>
        <translation>e</translation>
    </message>
    <message>
        <source>Périgée (km)</source>
        <translation>Perigee (km)</translation>
    </message>
    <message>
        <source>Apogée (km)</source>
        <translation>Apogee (km)</translation>
    </message>
    <message>
        <source>Période Kepler (s)</source>
        <translation>Kepler period (s)</translation>
    </message>
    <message>
        <source>Période mesurée (s)</source>
        <translation>Measured period (s)</translation>
    </message>
    <message>
        <source>T²/a³ (s²/km³)</source>
        <translation>T²/a³ (s²/km³)</translation>
    </message>
    <message>
        <source>Portée (km)</source>
        <translation>Range (km)</translation>
    </message>
    <message>
        <source>Durée</source>
        <translation>Time limit</translation>
    </message>
    <message>
        <source>Impact</source>
        <translation>Impact</translation>
    </message>
    <message>
        <source>Point de départ</source>
        <translation>Start point</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Réf.Ter.</source>
        <translation>EF</translation>
    </message>
    <message>
        <source>Réf.Géoc.</source>
        <translation>GF</translation>
    </message>
    <message>
        <source>Prévision</source>
        <translation>Prediction</translation>
    </message>
</context>
<context>
    <name>Situations</name>
    <message>
        <source>« %1 »</source>
        <extracomment>Quotes around a value or a key of a file in the messages.</extracomment>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>la valeur %1 de %2 n&apos;est pas un nombre.</source>
        <extracomment>%1: the value as the file holds it, %2: its key, both quoted.</extracomment>
        <translation>the value %1 of %2 is not a number.</translation>
    </message>
    <message>
        <source>la valeur %1 de %2 n&apos;est pas reconnue (attendu : %3).</source>
        <extracomment>%1: the value, %2: its key, %3: the words the key takes.</extracomment>
        <translation>the value %1 of %2 is not recognised (expected: %3).</translation>
    </message>
    <message>
        <source>le cas %1 n&apos;existe pas (attendu : %2).</source>
        <translation>the case %1 does not exist (expected: %2).</translation>
    </message>
    <message>
        <source>ce fichier n&apos;est pas une situation Kestrune.</source>
        <translation>this file is not a Kestrune situation.</translation>
    </message>
    <message>
        <source>cette situation vient d&apos;une version plus récente de Kestrune (format %1) ; ce programme lit le format %2.</source>
        <translation>this situation comes from a newer version of Kestrune (format %1); this program reads format %2.</translation>
    </message>
    <message>
        <source>la valeur %1 de %2 n&apos;est pas un pas de temps de 0,1 à 10 s par pas de 0,1 s.</source>
        <translation>the value %1 of %2 is not a time step from 0.1 to 10 s in steps of 0.1 s.</translation>
    </message>
    <message>
        <source>la valeur %1 de %2 n&apos;est pas une liste de vitesse-rg, vitesse-rt, pesanteur (ou aucun).</source>
        <translation>the value %1 of %2 is not a list of vitesse-rg, vitesse-rt, pesanteur (or aucun).</translation>
    </message>
    <message>
        <source>le commentaire n&apos;est pas un texte Unicode (UTF-8) : il contient des octets qui ne forment pas de caractères.</source>
        <translation>the comment is not Unicode (UTF-8) text: it contains bytes that do not form characters.</translation>
    </message>
    <message>
        <source>le commentaire doit tenir sur une ligne, sans saut de ligne ni caractère de commande.</source>
        <translation>the comment must fit on one line, with no line break or control character.</translation>
    </message>
    <message>
        <source>le commentaire a %1 caractères ; une situation en garde %2 au plus.</source>
        <translation>the comment has %1 characters; a situation keeps at most %2.</translation>
    </message>
    <message>
        <source>ce fichier n&apos;est pas une situation Kestrune (son texte n&apos;est pas en UTF-8).</source>
        <translation>this file is not a Kestrune situation (its text is not in UTF-8).</translation>
    </message>
    <message>
        <source>ligne %1 : l&apos;en-tête « %2 » est illisible (attendu : [Groupe]).</source>
        <translation>line %1: the header “%2” cannot be read (expected: [Groupe]).</translation>
    </message>
    <message>
        <source>ligne %1 : ni un en-tête [Groupe] ni une ligne cle=valeur.</source>
        <translation>line %1: neither a [Groupe] header nor a cle=valeur line.</translation>
    </message>
    <message>
        <source>hors de tout groupe</source>
        <translation>outside any group</translation>
    </message>
    <message>
        <source>du groupe [%1]</source>
        <translation>in group [%1]</translation>
    </message>
    <message>
        <source>ligne %1 : la clé « %2 » %3 n&apos;est pas une clé des situations Kestrune.</source>
        <extracomment>%1: the line, %2: the key, %3: &quot;hors de tout groupe&quot; or &quot;du groupe [G]&quot;.</extracomment>
        <translation>line %1: the key “%2” %3 is not a key of Kestrune situations.</translation>
    </message>
</context>
<context>
    <name>Vecteurs</name>
    <message>
        <source>Aires balayées en %1</source>
        <extracomment>The legend of the swept areas: %1 the duration of a sector (&quot;20 min 28 s&quot;).</extracomment>
        <translation>Areas swept in %1</translation>
    </message>
    <message>
        <source> (période / %1)</source>
        <extracomment>%1: the number of sectors a period.</extracomment>
        <translation> (period / %1)</translation>
    </message>
    <message>
        <source>Vitesses : 1 km/s = </source>
        <translation>Velocities: 1 km/s = </translation>
    </message>
    <message>
        <source>Pesanteur : 1 m/s² = </source>
        <translation>Gravity: 1 m/s² = </translation>
    </message>
    <message>
        <source>v (RT)</source>
        <translation>v (EF)</translation>
    </message>
    <message>
        <source>v (RG)</source>
        <translation>v (GF)</translation>
    </message>
</context>
<context>
    <name>Vue</name>
    <message>
        <source>Choisir un coefficient compris entre 0.8 et 1.5</source>
        <translation>Choose a coefficient between 0.8 and 1.5</translation>
    </message>
    <message>
        <source>Centrage de l&apos;image de la sphère</source>
        <translation>Centring the image of the globe</translation>
    </message>
</context>
</TS>
