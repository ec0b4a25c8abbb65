/*
 * Translates a field name from a project file into words of the current language by searching a
 * fixed table from top to bottom. An entry without "#" must equal the name, while one with "#"
 * matches a name that has a digit from 1 to 3 in that place and gets the section number added
 * behind its words. A name that matches no entry is returned unchanged, so an unknown field still
 * appears in a message under its own name. The table is constant; the only outside state is the
 * language of FLang(), read during each lookup that finds a match.
 */
#include "text/file_fields.h"

#include "text/lang.h"

namespace tw {

namespace {

// A name with "#" stands for the fields of the three row sections.
struct TWords {
    // Compared character for character, so case counts: "SlRechTol" is found, "SLRECHTOL" is not.
    // A name may hold one "#" at most, since the lookup takes only the first as the section digit
    // and compares everything behind it literally. A digit written out, as in "DRWX1", is an
    // ordinary character of the name.
    const char *Name;
    // The table fills these by position, so each entry must keep the order German, Italian,
    // English. One left out at the end would be a null pointer, from which no std::string may be
    // built.
    const char *German, *Italian, *English;
};

// clang-format off
constexpr TWords kWords[] = {
    // Header lines.
    {"NUMCOILSZL", "Anzahl der Wärmetauscher Zuluft", "numero delle batterie di mandata", "number of supply coils"},
    {"NUMCOILSAL", "Anzahl der Wärmetauscher Abluft", "numero delle batterie di ripresa", "number of exhaust coils"},
    {"ComboBox1", "Medium", "fluido", "medium"},
    {"SlRechTol", "Rechentoleranz", "tolleranza di calcolo", "calculation tolerance"},
    {"WWinter", "Wirkungsgrad Winter", "rendimento invernale", "winter efficiency"},
    {"WSommer", "Wirkungsgrad Sommer", "rendimento estivo", "summer efficiency"},
    {"WEN308", "Wirkungsgrad EN 308", "rendimento EN 308", "EN 308 efficiency"},
    {"WErP", "Wirkungsgrad ErP", "rendimento ErP", "ErP efficiency"},
    {"RWT525EN", "Wärmerückgewinnungstemperatur EN 308", "temperatura di recupero EN 308",
     "EN 308 heat recovery temperature"},
    {"RWT525ERP", "Wärmerückgewinnungstemperatur ErP", "temperatura di recupero ErP", "ErP heat recovery temperature"},
    {"COILNUMBER", "Nummer des Wärmetauschers", "numero della batteria", "coil number"},
    // Construction.
    {"CALCMODE", "Berechnungsart", "modo di calcolo", "calculation mode"},
    {"COILGEOMETRY", "Rohrgeometrie", "geometria tubi", "tube geometry"},
    {"TUBEMAT", "Rohrmaterial", "materiale tubi", "tube material"},
    {"TUBTHIK", "Rohrwandstärke", "spessore tubi", "tube wall thickness"},
    {"FINMAT", "Lamellenmaterial", "materiale alette", "fin material"},
    {"FINTHIK", "Lamellenstärke", "spessore alette", "fin thickness"},
    {"FRAMEMAT", "Rahmenmaterial", "materiale telaio", "frame material"},
    {"CONNMAT", "Anschlussmaterial", "materiale attacchi", "connection material"},
    {"FINSPACE", "Lamellenabstand", "passo alette", "fin spacing"},
    {"MEDITYPE", "Medium", "fluido", "medium"},
    {"NUMTUBES", "Rohre je Reihe", "tubi per rango", "tubes per row"},
    {"FHEIGHT", "berippte Höhe", "altezza alettata", "finned height"},
    {"NUMROWS", "Anzahl der Rohrreihen", "numero dei ranghi", "number of rows"},
    {"NUMSPLITROW", "Anzahl der Rohrreihen-Abschnitte", "numero delle sezioni di ranghi", "number of row sections"},
    {"ROWNUM#", "Rohrreihen", "ranghi", "rows"},
    {"NUMCIRC", "Kreisläufe", "circuiti", "circuits"},
    {"NUMCIRCAUTO", "Kreisläufe automatisch", "circuiti automatici", "automatic circuits"},
    {"FLENGTH", "berippte Länge", "lunghezza alettata", "finned length"},
    {"MAXBCOIL", "maximale berippte Länge", "lunghezza alettata massima", "maximum finned length"},
    {"CONNDIA", "Anschlussgröße", "dimensione attacchi", "connection size"},
    {"CONNNUM", "Anzahl der Anschlüsse", "numero degli attacchi", "number of connections"},
    {"HRAHMENOBEN", "Rahmen oben", "telaio sopra", "top frame"},
    {"HRAHMENUNTEN", "Rahmen unten", "telaio sotto", "bottom frame"},
    {"LAMELLENABSTANDIND", "Listenplatz des Lamellenabstands", "posizione nella lista del passo alette",
     "fin spacing list position"},
    {"LAMELLENSTARKIND", "Listenplatz der Lamellenstärke", "posizione nella lista dello spessore alette",
     "fin thickness list position"},
    {"ROHRWANDSTARKIND", "Listenplatz der Rohrwandstärke", "posizione nella lista dello spessore tubi",
     "tube wall thickness list position"},
    {"COILNAME", "Pos./Zeichnung", "pos./disegno", "pos./drawing"},
    // Air and medium.
    {"AIRVOLUME", "Luftvolumenstrom am Eintritt", "portata aria in ingresso", "air volume flow at the inlet"},
    {"AIRVOLUME20", "Luftvolumenstrom", "portata aria", "air volume flow"},
    {"BEZUGSTEMP", "Bezugstemperatur", "temperatura di riferimento", "reference temperature"},
    {"BEZUGSFEUCHT", "Bezugsfeuchte", "umidità di riferimento", "reference humidity"},
    {"AIRTON", "Winter-Eintrittstemperatur der Luft", "temperatura aria in ingresso in inverno",
     "winter inlet air temperature"},
    {"AIRFON", "Winter-Eintrittsfeuchte der Luft", "umidità aria in ingresso in inverno", "winter inlet air humidity"},
    {"AIRTOFF", "Winter-Austrittstemperatur der Luft", "temperatura aria in uscita in inverno",
     "winter outlet air temperature"},
    {"AIRFOFF", "Winter-Austrittsfeuchte der Luft", "umidità aria in uscita in inverno", "winter outlet air humidity"},
    {"SAIRTON", "Sommer-Eintrittstemperatur der Luft", "temperatura aria in ingresso in estate",
     "summer inlet air temperature"},
    {"SAIRFON", "Sommer-Eintrittsfeuchte der Luft", "umidità aria in ingresso in estate", "summer inlet air humidity"},
    {"SAIRTOFF", "Sommer-Austrittstemperatur der Luft", "temperatura aria in uscita in estate",
     "summer outlet air temperature"},
    {"SAIRFOFF", "Sommer-Austrittsfeuchte der Luft", "umidità aria in uscita in estate", "summer outlet air humidity"},
    {"APOWER", "Winterleistung", "potenza invernale", "winter power"},
    {"SAPOWER", "Sommerleistung", "potenza estiva", "summer power"},
    {"MEDON", "Winter-Eintrittstemperatur des Mediums", "temperatura fluido in ingresso in inverno",
     "winter medium inlet temperature"},
    {"MEDOFF", "Winter-Austrittstemperatur des Mediums", "temperatura fluido in uscita in inverno",
     "winter medium outlet temperature"},
    {"SMEDON", "Sommer-Eintrittstemperatur des Mediums", "temperatura fluido in ingresso in estate",
     "summer medium inlet temperature"},
    {"SMEDOFF", "Sommer-Austrittstemperatur des Mediums", "temperatura fluido in uscita in estate",
     "summer medium outlet temperature"},
    {"QMEDIUM", "Mediummenge", "portata fluido", "medium flow"},
    {"MINQMEDIUM", "minimale Mediummenge", "portata minima del fluido", "minimum medium flow"},
    {"MEDIAUTO", "Mediummenge automatisch", "portata fluido automatica", "automatic medium flow"},
    {"KZVMVOR", "Mediummenge vorgegeben", "portata fluido preimpostata", "preset medium flow"},
    {"GCONC", "Glykolkonzentration", "concentrazione del glicole", "glycol concentration"},
    {"DPMAXMEDVOR", "max. Druckverlust des Mediums", "max. perdita di carico del fluido",
     "maximum medium pressure drop"},
    {"MSTARR", "Erstarrungstemperatur des Mediums", "temperatura di congelamento del fluido",
     "medium freezing temperature"},
    {"LUFTDICHTE", "Luftdichte", "densità dell'aria", "air density"},
    {"DICHTEEXAKT", "exakte Luftdichte", "densità esatta dell'aria", "exact air density"},
    {"MEERESHOHE", "Höhe über dem Meer", "altitudine", "altitude"},
    {"VLUFT", "Luftgeschwindigkeit", "velocità dell'aria", "air face velocity"},
    // Calculation factors and switches.
    {"FAKTFLACHRES", "Flächenreserve", "riserva di superficie", "area reserve factor"},
    {"FAKTPWRRES", "Leistungsreserve", "riserva di potenza", "power reserve factor"},
    {"FAKTALFAINN", "Faktor Wärmeübergang innen", "fattore scambio termico interno", "inside heat transfer factor"},
    {"FAKTALFAAUS", "Faktor Wärmeübergang außen", "fattore scambio termico esterno", "outside heat transfer factor"},
    {"FOULINGAUSSEN", "Verschmutzung außen", "sporcamento esterno", "outside fouling"},
    {"FOULINGINNEN", "Verschmutzung innen", "sporcamento interno", "inside fouling"},
    {"REALVALUES", "Schalter Echtwerte", "indicatore valori reali", "real values switch"},
    {"ADDDELTAT", "zusätzliche Temperaturdifferenz", "differenza di temperatura aggiuntiva",
     "added temperature difference"},
    {"FEHLER", "Fehlernummer", "numero di errore", "error number"},
    {"FEHLERTEXT", "Fehlertext", "testo di errore", "error text"},
    {"PICLOCATIONX", "Bildposition x", "posizione immagine x", "picture position x"},
    {"PICLOCATIONY", "Bildposition y", "posizione immagine y", "picture position y"},
    {"DRWX1", "Zeichenfläche x1", "area di disegno x1", "drawing area x1"},
    {"DRWX2", "Zeichenfläche x2", "area di disegno x2", "drawing area x2"},
    {"DRWY1", "Zeichenfläche y1", "area di disegno y1", "drawing area y1"},
    {"DRWY2", "Zeichenfläche y2", "area di disegno y2", "drawing area y2"},
    {"KONDENSAT", "Kondensat", "condensa", "condensate"},
    // Heat and cold feed.
    {"USEADDPWR", "Schalter Wärmeeinspeisung", "indicatore potenza supplementare (riscaldamento)",
     "additional heating power switch"},
    {"SUSEADDPWR", "Schalter Kälteeinspeisung", "indicatore potenza supplementare (raffreddamento)",
     "additional cooling power switch"},
    {"ADDPWR", "Leistung der Wärmeeinspeisung", "potenza supplementare (riscaldamento)",
     "additional heating power"},
    {"SADDPWR", "Leistung der Kälteeinspeisung", "potenza supplementare (raffreddamento)",
     "additional cooling power"},
    {"CADDPWR", "berechnete Leistung der Wärmeeinspeisung",
     "potenza supplementare calcolata (riscaldamento)", "calculated additional heating power"},
    {"CSADDPWR", "berechnete Leistung der Kälteeinspeisung",
     "potenza supplementare calcolata (raffreddamento)", "calculated additional cooling power"},
    {"ADDPWRON", "Vorlauftemperatur der Wärmeeinspeisung",
     "temperatura di ingresso della potenza supplementare (riscaldamento)", "additional heating entering temperature"},
    {"ADDPWROFF", "Rücklauftemperatur der Wärmeeinspeisung",
     "temperatura di uscita della potenza supplementare (riscaldamento)", "additional heating leaving temperature"},
    {"ADDPWRQTY", "Menge der Wärmeeinspeisung", "portata della potenza supplementare (riscaldamento)",
     "additional heating flow"},
    {"SADDPWRON", "Vorlauftemperatur der Kälteeinspeisung",
     "temperatura di ingresso della potenza supplementare (raffreddamento)", "additional cooling entering temperature"},
    {"SADDPWROFF", "Rücklauftemperatur der Kälteeinspeisung",
     "temperatura di uscita della potenza supplementare (raffreddamento)", "additional cooling leaving temperature"},
    {"SADDPWRQTY", "Menge der Kälteeinspeisung", "portata della potenza supplementare (raffreddamento)",
     "additional cooling flow"},
    {"TRGTTEMP", "Soll-Austrittstemperatur der Luft mit Wärmeeinspeisung",
     "temperatura aria in uscita richiesta (riscaldamento)", "leaving air target with additional heating"},
    {"STRGTTEMP", "Soll-Austrittstemperatur der Luft mit Kälteeinspeisung",
     "temperatura aria in uscita richiesta (raffreddamento)", "leaving air target with additional cooling"},
    // Drying section.
    {"DRYCOOLPOS", "Lage des Entfeuchtungsteils", "posizione della sezione di deumidificazione",
     "drying section position"},
    {"DRYCOOLTEMP", "Luft nach dem Kühler, Temperatur", "aria in uscita dal raffreddatore, temperatura",
     "air leaving cooling coil, temperature"},
    {"DRYCOOLHUMID", "Luft nach dem Kühler, Feuchte", "aria in uscita dal raffreddatore, umidità",
     "air leaving cooling coil, humidity"},
    // Row sections.
    {"TAUSCHER#", "Bezeichnung", "designazione", "designation"},
    {"FINSPACE#", "Lamellenabstand", "passo alette", "fin spacing"},
    {"LAMABSTINV#IND", "Listenplatz des Lamellenabstands", "posizione nella lista del passo alette",
     "fin spacing list position"},
    {"VOLINT#", "Inhalt", "volume interno", "internal volume"},
    {"CONNIN#", "Eintrittsanschluss", "attacco di ingresso", "inlet connection"},
    {"CONNOUT#", "Austrittsanschluss", "attacco di uscita", "outlet connection"},
    {"CONNNUM#", "Anzahl der Anschlüsse", "numero degli attacchi", "number of connections"},
    {"AIRVOLOFF#", "Luftvolumenstrom am Austritt", "portata aria in uscita", "leaving air volume flow"},
    {"AIRTON#", "Eintrittstemperatur der Luft", "temperatura aria in ingresso", "inlet air temperature"},
    {"AIRFON#", "Eintrittsfeuchte der Luft", "umidità aria in ingresso", "inlet air humidity"},
    {"AIRTOFF#", "Austrittstemperatur der Luft", "temperatura aria in uscita", "outlet air temperature"},
    {"AIRFOFF#", "Austrittsfeuchte der Luft", "umidità aria in uscita", "outlet air humidity"},
    {"TUBEWTHICK#", "Rohrwandstärke", "spessore tubi", "tube wall thickness"},
    {"FINTHICK#", "Lamellenstärke", "spessore alette", "fin thickness"},
    {"AIRPA#", "Luftdruckverlust trocken", "perdita di carico aria secca", "dry air pressure drop"},
    {"AIRPAFEUCHT#", "Luftdruckverlust feucht", "perdita di carico aria umida", "wet air pressure drop"},
    {"PWR#", "Leistung", "potenza", "power"},
    {"MEDON#", "Eintrittstemperatur des Mediums", "temperatura fluido in ingresso", "medium inlet temperature"},
    {"MEDOFF#", "Austrittstemperatur des Mediums", "temperatura fluido in uscita", "medium outlet temperature"},
    {"MEDKPA#", "Druckverlust des Mediums", "perdita di carico del fluido", "medium pressure drop"},
    {"MEDSPEED#", "Mediumgeschwindigkeit", "velocità del fluido", "medium velocity"},
    {"GEWICHT#", "Gewicht", "peso", "weight"},
    {"TIEFE#", "Tiefe", "profondità", "depth"},
    {"CARTER#", "Gehäuselänge", "lunghezza carter", "casing length"},
    {"PREIS#", "Preis", "prezzo", "price"},
    {"KONDENSAT#", "Kondensat", "condensa", "condensate"},
    {"KWERT#", "k-Wert", "coefficiente di scambio termico", "heat transfer coefficient"},
    {"FLACHE#", "Austauschfläche", "superficie di scambio", "heat transfer area"},
};
// clang-format on

// What follows the words of a row section's field, "#" the section's number.
constexpr TWords kSection = {"#", " (Rohrreihen-Abschnitt #)", " (sezione di ranghi #)", " (row section #)"};

// The result points to a string literal, which lives as long as the program, so it stays valid
// after a language change but keeps the old words. Field words and the section suffix both pass
// through here, so the two parts of a composed text follow the same rule.
const char *InLanguage(const TWords &w)
{
    // Number 3 has no case of its own: it and any other number besides 1 and 2 give English, so an
    // unexpected number still yields words.
    switch (FLang().language()) {
    case 1: return w.German;
    case 2: return w.Italian;
    default: return w.English;
    }
}

}  // namespace

// For example, "FINSPACE2" differs from the plain entry "FINSPACE", so the search goes on to
// "FINSPACE#". There both lengths are 9, the first 8 characters agree and the digit is 2, which
// gives "fin spacing (row section 2)" in English. "FINSPACE" alone stops at the plain entry and
// gets no section.
std::string FILEFIELDWORDS(std::string_view NAME)
{
    // The first match ends the search, so a second entry with the same name would never be
    // reached. A plain name and its pattern, such as "AIRTON" and "AIRTON#", can stand in either
    // order because their lengths differ by one. A plain entry "AIRTON2", however, would have to
    // stand before "AIRTON#" to be used.
    for (const TWords &w : kWords) {
        // The view makes the comparisons below compare characters; two char pointers would compare
        // addresses.
        const std::string_view pattern = w.Name;
        // This one position serves both strings: it splits the pattern into a front and a rear
        // part and is where NAME must have its digit. In "LAMABSTINV#IND" it is 10, so the front
        // is "LAMABSTINV" and the rear, from 11 on, is "IND". In "PWR#" the rear is empty, which
        // substr allows when the start equals the length.
        const std::size_t hash = pattern.find('#');
        // Plain entries must be dealt with before hash is used as an index: npos is the largest
        // std::size_t value, so NAME[hash] would lie far outside the name and hash + 1 would wrap
        // round to 0.
        if (hash == std::string_view::npos) {
            // The whole name has to agree, not just its beginning. "AIRVOLUME" stands before
            // "AIRVOLUME20" in the table, and "NUMCIRC" before "NUMCIRCAUTO"; a prefix test would
            // give the longer names the words of the shorter ones.
            if (pattern == NAME)
                return InLanguage(w);
            continue;
        }
        // The length test has to come first. With equal lengths hash is a valid index of NAME and
        // hash + 1 is at most its size, so substr cannot throw and NAME[hash] stays in bounds; ||
        // stops at the first true condition. Against "PWR#" with its 4 characters, "PWR" and
        // "PWR12" fail on length. "PWR0" and "PWR4" pass that test and fail on the digit, as does
        // "PWR#" itself, because "#" is not between '1' and '3'.
        if (NAME.size() != pattern.size() || NAME.substr(0, hash) != pattern.substr(0, hash) ||
            NAME.substr(hash + 1) != pattern.substr(hash + 1) || NAME[hash] < '1' || NAME[hash] > '3')
            continue;
        // A std::string copy is needed because the literal cannot be changed. The suffix brings
        // its own leading blank and brackets, so nothing has to be put between it and the field's
        // words.
        std::string suffix = InLanguage(kSection);
        // The arguments are position, number of characters removed, number inserted and the
        // character. In " (row section #)" the "#" is at index 14, and for "MEDKPA3" the suffix
        // becomes " (row section 3)". The suffix of each language must contain a "#": without it
        // find would return npos and replace would throw std::out_of_range. As just one character
        // is inserted, a section number has to be a single digit.
        suffix.replace(suffix.find('#'), 1, 1, NAME[hash]);
        // The digit was put into the suffix before joining, so the field's own words are not
        // searched for "#". The sum works because its right side is a std::string; two char
        // pointers could not be added. "TIEFE1" gives "Tiefe (Rohrreihen-Abschnitt 1)" in German.
        return InLanguage(w) + suffix;
    }
    // Reached by a name without an entry and by a section digit outside 1 to 3: "VOLINT4" comes
    // back as "VOLINT4", and an empty name as an empty string. The caller gets no separate sign
    // that no words were found. The copy keeps the result independent of the memory NAME points
    // into.
    return std::string(NAME);
}

}  // namespace tw
