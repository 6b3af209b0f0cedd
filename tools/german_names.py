"""The German names of the 88 constellations and of the bright stars, as
German star atlases print them. These are facts of the language, written
down here; they are not taken from a file."""

# IAU abbreviation -> German name.
CONSTELLATIONS = {
    "And": "Andromeda", "Ant": "Luftpumpe", "Aps": "Paradiesvogel", "Aqr": "Wassermann",
    "Aql": "Adler", "Ara": "Altar", "Ari": "Widder", "Aur": "Fuhrmann",
    "Boo": "Bärenhüter", "Cae": "Grabstichel", "Cam": "Giraffe", "Cnc": "Krebs",
    "CVn": "Jagdhunde", "CMa": "Großer Hund", "CMi": "Kleiner Hund", "Cap": "Steinbock",
    "Car": "Kiel des Schiffs", "Cas": "Kassiopeia", "Cen": "Zentaur", "Cep": "Kepheus",
    "Cet": "Walfisch", "Cha": "Chamäleon", "Cir": "Zirkel", "Col": "Taube",
    "Com": "Haar der Berenike", "CrA": "Südliche Krone", "CrB": "Nördliche Krone", "Crv": "Rabe",
    "Crt": "Becher", "Cru": "Südliches Kreuz", "Cyg": "Schwan", "Del": "Delphin",
    "Dor": "Schwertfisch", "Dra": "Drache", "Equ": "Füllen", "Eri": "Eridanus",
    "For": "Chemischer Ofen", "Gem": "Zwillinge", "Gru": "Kranich", "Her": "Herkules",
    "Hor": "Pendeluhr", "Hya": "Wasserschlange", "Hyi": "Kleine Wasserschlange", "Ind": "Inder",
    "Lac": "Eidechse", "Leo": "Löwe", "LMi": "Kleiner Löwe", "Lep": "Hase",
    "Lib": "Waage", "Lup": "Wolf", "Lyn": "Luchs", "Lyr": "Leier",
    "Men": "Tafelberg", "Mic": "Mikroskop", "Mon": "Einhorn", "Mus": "Fliege",
    "Nor": "Winkelmaß", "Oct": "Oktant", "Oph": "Schlangenträger", "Ori": "Orion",
    "Pav": "Pfau", "Peg": "Pegasus", "Per": "Perseus", "Phe": "Phönix",
    "Pic": "Maler", "Psc": "Fische", "PsA": "Südlicher Fisch", "Pup": "Achterdeck des Schiffs",
    "Pyx": "Schiffskompass", "Ret": "Netz", "Sge": "Pfeil", "Sgr": "Schütze",
    "Sco": "Skorpion", "Scl": "Bildhauer", "Sct": "Schild", "Ser": "Schlange",
    "Sex": "Sextant", "Tau": "Stier", "Tel": "Fernrohr", "Tri": "Dreieck",
    "TrA": "Südliches Dreieck", "Tuc": "Tukan", "UMa": "Großer Bär", "UMi": "Kleiner Bär",
    "Vel": "Segel des Schiffs", "Vir": "Jungfrau", "Vol": "Fliegender Fisch", "Vul": "Füchschen",
}

# The catalogue's designation (Bayer letter, component, constellation, as
# the BSC's name column has them without the Flamsteed number) -> German name.
STARS = {
    "Alp CMa": "Sirius", "Alp Car": "Canopus", "Alp Boo": "Arktur", "Alp1Cen": "Rigil Kentaurus",
    "Alp Lyr": "Wega", "Alp Aur": "Kapella", "Bet Ori": "Rigel", "Alp CMi": "Prokyon",
    "Alp Eri": "Achernar", "Alp Ori": "Beteigeuze", "Bet Cen": "Hadar", "Alp Aql": "Atair",
    "Alp Tau": "Aldebaran", "Alp Sco": "Antares", "Alp Vir": "Spika", "Bet Gem": "Pollux",
    "Alp PsA": "Fomalhaut", "Alp Cyg": "Deneb", "Bet Cru": "Mimosa", "Alp1Cru": "Acrux",
    "Alp Leo": "Regulus",
    # the stars observers find their way by
    "Alp UMi": "Polarstern", "Zet UMa": "Mizar", "Bet Per": "Algol", "Alp Gem": "Kastor",
    "Bet Leo": "Denebola", "Omi Cet": "Mira",
}
