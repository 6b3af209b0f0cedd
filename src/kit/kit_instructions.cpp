/*
 * Builds the German text of the kit: the instruction page as one string of Pango markup, and the
 * latitude, title and caption that other parts of the kit use as well. Each of the five numbered
 * sections comes from a function of its own, and InstructionMarkup joins them in reading order.
 * All but the printing section read the chart, so that the wording follows what its sheets show:
 * hemisphere, colours, clock and optional scales. Inserted texts are not escaped and must be valid
 * markup as they stand. A new character beyond ASCII belongs in KitCharacters (kit_font.cpp) too,
 * or the font check would not look for it.
 */
#include "kit/kit_instructions.h"

#include <algorithm>
#include <cmath>

#include "base/number_text.h"
#include "base/text_lines.h"
#include "chart/chart_settings.h"
#include "chart/star_chart.h"
#include "sheets/sheet_drawing.h"

namespace {

// The leading newline leaves a blank line above the heading, because the title and every section
// end with a newline of their own.
std::string Heading(const std::string& text) { return "\n<b>" + text + "</b>\n"; }

// The colour a line is drawn in when the sheets are coloured, else black.
std::string LineColour(const StarChart& chart, const char* colouredName) { return chart.settings.colored ? colouredName : "schwarzen"; }

// What the cover's hour ring counts, as the sheets were drawn.
std::string ClockName(const StarChart& chart) {
    // Both results are noun phrases that fit behind "Der Stundenring zählt" in Setting. Without
    // zone time the meridian is not read at all.
    if (!chart.settings.useZoneTime) return "die mittlere Ortszeit (MOZ) Ihres Ortes";
    // A half-hour zone's meridian (82.5 for UT+5:30) keeps its decimal, with
    // the German comma; east and west as the cover names a longitude.
    const long double degrees = std::fabs(chart.settings.zoneMeridian);
    // The test for a whole number picks the format: 15 takes 3.0 and shows no decimal, 82.5 takes
    // 3.1 and becomes "82,5" once the point is replaced.
    std::string number = Trimmed(FormatNumber(degrees, degrees == std::floor(degrees) ? 3.0L : 3.1L));
    std::replace(number.begin(), number.end(), '.', ',');
    // `degrees` has lost its sign, so the side is taken from the setting itself. Only a meridian
    // above 0 is named east; 0 reads "w.L.".
    const std::string meridian = number + "\u00b0 " + (chart.settings.zoneMeridian > 0 ? "\u00f6.L." : "w.L.");
    return "die Zonenzeit " + ClockTimeName(chart.settings) + " des Zonenmeridians " + meridian;
}

// The letter at the window's upper edge, where the strut of a card cover begins.
std::string TopLetter(const StarChart& chart) { return Northern(chart) ? "N" : "S"; }

// The page numbers are fixed in the text and rest on the order in PlanisphereDocument:
// instructions, base sheet, pointer, cover, so 1 to 4. The two distances are the width and height
// of a sheet on its page, since the corner marks continue the image's edges; they must change with
// SheetWidthPt and SheetHeightPt.
std::string Printing() {
    return Heading("1. Drucken") +
           "In Originalgr\u00f6\u00dfe drucken: im Druckdialog \u201eTats\u00e4chliche Gr\u00f6\u00dfe\u201c bzw. "
           "\u201e100\u00a0%\u201c w\u00e4hlen, nicht \u201eAn Seite anpassen\u201c; Querformat. Zur Kontrolle: Die "
           "Eckmarken einer Seite stehen waagerecht 226,9\u00a0mm und senkrecht 193,0\u00a0mm auseinander.\n"
           "\u2022 <b>Grundblatt</b> (Seite 2) auf d\u00fcnnen Karton von etwa 160\u00a0g/\u2060m\u00b2.\n"
           "\u2022 <b>Deckblatt</b> (Seite 4) am besten auf <b>Overheadfolie</b>, die zu Ihrem Drucker passt "
           "(f\u00fcr Laser- oder f\u00fcr Tintenstrahldrucker): im Druckdialog nur diese Seite w\u00e4hlen, die "
           "Folie so einlegen, wie ihre Packung es sagt, und die Tinte trocknen lassen. Ohne Folie geht es auch auf "
           "Karton; dann bleibt beim Ausschneiden ein Steg stehen.\n"
           "\u2022 <b>Zeiger</b> (Seite 3) auf Folie, dann bleiben die Sterne unter ihm sichtbar, oder auf "
           "Karton.\n";
}

// The colour words are passed already declined ("roten", "blauen") to suit the sentences around
// them; on uncoloured sheets both become "schwarzen". The steps for the strut describe the dashed
// lines laid over the cover's page as SheetOverlay::StrutCutLines, so their number and place must
// agree with that drawing.
std::string Cutting(const StarChart& chart) {
    return Heading("2. Ausschneiden") +
           "\u2022 <b>Grundblatt</b>: entlang des \u00e4u\u00dferen " + LineColour(chart, "roten") + " Kreises.\n"
           "\u2022 <b>Deckblatt auf Folie</b>: nur entlang des \u00e4u\u00dferen " + LineColour(chart, "blauen") +
           " Kreises au\u00dfen um den Stundenring \u2013 sonst verdeckt es die Datumsskala. Das Horizontfenster "
           "bleibt ganz: Das Grau t\u00f6nt den Himmel unter dem Horizont, die Linien im Fenster bleiben sichtbar, und "
           "das Mittelkreuz bleibt, wo es ist.\n"
           "\u2022 <b>Deckblatt auf Karton</b>: ebenso entlang des \u00e4u\u00dferen " + LineColour(chart, "blauen") +
           " Kreises. Dann mit Cutter und Schneidunterlage das wei\u00dfe Horizontfenster heraustrennen und dabei "
           "den 5\u00a0mm breiten <b>Steg</b> stehen lassen, der vom oberen Fensterrand beim \u201e" + TopLetter(chart) +
           "\u201c bis knapp unter das Mittelkreuz reicht: Zuerst die drei gestrichelten Linien schneiden, die zwei "
           "langen und die kurze unter dem Mittelkreuz. Dann ringsum entlang der schwarzen Umrisslinie des "
           "Fensters, nur nicht zwischen den beiden langen gestrichelten Linien. Das Fensterst\u00fcck f\u00e4llt heraus, der Steg h\u00e4ngt "
           "oben am Grau und tr\u00e4gt das Mittelkreuz; die \u00fcbrigen Linien im Fenster fallen weg, das Grau mit "
           "den zwei schwarzen D\u00e4mmerungsb\u00f6gen bleibt.\n"
           "\u2022 <b>Zeiger</b>: entlang des schwarzen Rechtecks. Die V-Zeichen an seinen Enden sind Ablesemarken "
           "und bleiben stehen.\n";
}

std::string Stacking(const StarChart& chart) {
    // The centre of the base sheet is the celestial pole of the chart's hemisphere. In the north
    // the text points to Polaris beside it, in the south to a printed cross.
    const std::string baseCentre = Northern(chart)
                                       ? "Die Mitte des Grundblatts ist der Himmelsnordpol, dicht beim Polarstern. "
                                       : "Das Grundblatt tr\u00e4gt in seiner Mitte, dem Himmelss\u00fcdpol, ein eigenes Kreuz. ";
    // The pointer's cross does not go through LineColour: uncoloured, the adjective is left out,
    // not replaced by "schwarzen". The space inside "roten " keeps the words apart in one case and
    // avoids a double space in the other.
    return Heading("3. Zusammensetzen") +
           "Von unten nach oben: Grundblatt, Deckblatt, Zeiger, jedes mit der bedruckten Seite nach oben. Das "
           "Deckblatt so auflegen, dass sein Rand ringsum genau auf dem schwarzen Kreis innen an der Datumsskala "
           "liegt. " + baseCentre +
           "Mit einer Nadel durch das Mittelkreuz des Deckblatts (beim Karton auf dem Steg) und die Mitte des "
           "Grundblatts stechen. Den Zeiger mit seinem kleinen " + (chart.settings.colored ? "roten " : "") +
           "Kreuz genau dar\u00fcberlegen und ebenso durchstechen. Die Nadel herausziehen, eine Musterbeutelklammer "
           "von oben durch die drei L\u00f6cher stecken und ihre Schenkel unter dem Grundblatt flach auseinanderbiegen, "
           "nur so fest, dass sich die drei Teile noch leicht gegeneinander drehen lassen.\n";
}

// The ring itself has no summer time, whichever clock ClockName gives, so the reader takes the
// hour off.
std::string Setting(const StarChart& chart) {
    return Heading("4. Einstellen") +
           "Die Sternscheibe (das Grundblatt) drehen, bis das Datum der Datumsskala an der Uhrzeit des "
           "Stundenrings steht. Der Stundenring z\u00e4hlt " + ClockName(chart) +
           "; in der Sommerzeit eine Stunde weniger einstellen (22\u00a0Uhr Sommerzeit: 21\u00a0Uhr). Das Fenster "
           "zeigt dann den Himmel \u00fcber dem Horizont.\n";
}

// A pointer without the loop still gets a bullet, which tells how to have it drawn. Both texts end
// with a newline, as they close the Reading section.
std::string EquationOfTimeLoop(const StarChart& chart) {
    if (!chart.settings.drawEotLoop)
        return "\u2022 Dieser Zeiger hat keine <b>Zeitgleichungsschleife</b>; das Programm zeichnet sie, wenn "
               "die letzte Frage mit \u201ej\u201c beantwortet wird.\n";
    // The 4 minutes a degree follow from a full turn a day: 1440 minutes / 360°.
    return "\u2022 <b>Zeitgleichungsschleife</b>: Die rechte H\u00e4lfte des Zeigers \u00fcber das heutige "
           "Datum legen. Die Sonne steht auf der Schleife dort, wo sie die Deklination des Tages hat: auf "
           "dem dicken Strich von Januar bis Juni, auf dem d\u00fcnnen von Juli bis Dezember. Ihr seitlicher "
           "Abstand von der Mittellinie ist die Zeitgleichung, der Unterschied zwischen wahrer und "
           "mittlerer Sonnenzeit (1\u00b0 entspricht 4\u00a0Minuten). Dreht man Sternscheibe und Zeiger "
           "gemeinsam, bis dieser Punkt am Ostrand des Fensters steht, so steht das Datum an der Zeit des "
           "Sonnenaufgangs; am Westrand an der des Untergangs.\n";
}

std::string Reading(const StarChart& chart) {
    // Starts with a semicolon because it continues the sentence about the declination scale; the
    // full stop is added after it, so the sentence also closes properly when this is empty.
    const std::string rightAscension =
        chart.settings.drawRaScale ? "; seine Spitze zeigt auf der \u00e4u\u00dfersten Skala die Rektaszension in Stunden" : "";
    return Heading("5. Ablesen") +
           "\u2022 <b>Horizont</b>: Der Rand des Fensters, die schwarze Umrisslinie, ist der Horizont mit den "
           "Himmelsrichtungen N, O, S und W. Die Karte so vor sich halten, dass die Richtung, in die man blickt, unten steht. Sterne am "
           "Ostrand gehen gerade auf, am Westrand unter. Zwischen den D\u00e4mmerungsb\u00f6gen im Grau "
           "(6\u00b0 und 18\u00b0 unter dem Horizont) steht die Sonne in der D\u00e4mmerung.\n"
           "\u2022 <b>Deklinationsskala</b>: Die Mittellinie der rechten Zeigerh\u00e4lfte \u00fcber einen "
           "Stern legen und an der Skala seine Deklination ablesen (Striche alle 10\u00b0, Zahlen alle 30\u00b0)" +
           rightAscension + ".\n" + EquationOfTimeLoop(chart);
}

}  // namespace

// Title and page labels both take the latitude from here, so that they read alike.
std::string KitLatitudeText(const StarChart& chart) { return Trimmed(LatitudeText(chart, "\u00b0")); }

// Kept free of tags: it serves both as the PDF's title entry, which is plain text, and inside the
// markup of the instruction page.
std::string KitTitle(const StarChart& chart) { return "Drehbare Sternkarte f\u00fcr " + KitLatitudeText(chart) + " \u2013 Bastelbogen"; }

// The headings carry their numbers in their own text, so the order of the calls here has to follow
// them. The title's size is relative: laid out at 10 points it stands at 17, and it shrinks with
// the rest when FittedLayout scales the page down. A set chart does not call this; its empty text
// leaves the page out.
std::string InstructionMarkup(const StarChart& chart) {
    return "<span size=\"170%\" weight=\"bold\">" + KitTitle(chart) + "</span>\n" + Printing() + Cutting(chart) +
           Stacking(chart) + Setting(chart) + Reading(chart);
}

// Set as markup too, below the picture. The colours it names are those of the assembled picture,
// not of the printed sheets, and must follow that drawing.
std::string PictureCaption(const StarChart& chart, const KitMoment& moment) {
    // The cast drops any fraction of the hour: 21.0 gives "21 Uhr", and 21.5 would as well.
    return "So sieht die fertige Sternkarte mit dem Deckblatt auf Folie aus: eingestellt auf den " + TwoDigitNumber(moment.day) + "." +
           TwoDigitNumber(moment.month) + ". um " + std::to_string(static_cast<int>(moment.hours)) + " Uhr " +
           ClockTimeName(chart.settings) + ", der Zeiger \u00fcber dem Datum. Orange ist hier der Horizont, dunkel der "
           "Himmel unter ihm.";
}
