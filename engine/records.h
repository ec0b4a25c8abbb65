// Plain records of the coil model: one coil's inputs and results for one
// operating case, and the small result records the coil routines exchange.
#pragma once

#include <cstdint>
#include <string>

namespace tw {

// Kelvin at 0 degC: absolute temperatures, for means weighted by volume or
// flow and for the property tables, are t + KELVIN.
constexpr double KELVIN = 273.15;

// One coil's complete record for one operating case. Fields ending in 1, 2, 3
// belong to row section 1, 2, 3. A plain value: copying copies everything.
struct TEingabeDaten {
    std::string CALCMODE;
    std::string COILGEOMETRY;
    std::string TUBEMAT;
    double TUBTHIK = 0.0;  // mm
    std::string FINMAT;
    double FINTHIK = 0.0;  // mm
    std::string FRAMEMAT;
    std::string CONNMAT;
    double FINSPACE = 0.0;  // mm
    std::string MEDITYPE;
    int32_t NUMTUBES = 0;
    double FHEIGHT = 0.0;  // mm
    double NUMROWS = 0.0;
    int32_t NUMSPLITROW = 0;
    int32_t ROWNUM1 = 0;
    int32_t ROWNUM2 = 0;
    int32_t ROWNUM3 = 0;
    double NUMCIRC = 0.0;
    bool NUMCIRCAUTO = false;
    double FLENGTH = 0.0;  // mm
    double MAXBCOIL = 0.0;  // mm
    int32_t CONNDIA = 0;
    int32_t CONNNUM = 0;
    double AIRVOLUME = 0.0;  // m³/h
    double AIRVOLUME20 = 0.0;  // m³/h
    double BEZUGSTEMP = 0.0;  // °C
    double BEZUGSFEUCHT = 0.0;  // %
    double AIRVOLOFF1 = 0.0;  // m³/h
    double AIRVOLOFF2 = 0.0;  // m³/h
    double AIRVOLOFF3 = 0.0;  // m³/h
    double AIRTON = 0.0;  // °C
    double AIRFON = 0.0;  // %
    double AIRTOFF = 0.0;  // °C
    double AIRFOFF = 0.0;  // %
    double SAIRTON = 0.0;  // °C
    double SAIRFON = 0.0;  // %
    double SAIRTOFF = 0.0;  // °C
    double SAIRFOFF = 0.0;  // %
    double APOWER = 0.0;
    double SAPOWER = 0.0;
    double MEDON = 0.0;  // °C
    double MEDOFF = 0.0;  // °C
    double EFGMEDON = 0.0;  // °C
    double EFGMEDOFF = 0.0;  // °C
    double SMEDON = 0.0;  // °C
    double SMEDOFF = 0.0;  // °C
    double QMEDIUM = 0.0;  // m³/h
    double MINQMEDIUM = 0.0;
    bool MEDIAUTO = false;
    double GCONC = 0.0;  // %
    double DPMAXMEDVOR = 0.0;  // kPa
    double LUFTDICHTE = 0.0;
    double MEERESHOHE = 0.0;  // m
    double FAKTFLACHRES = 0.0;
    double FAKTPWRRES = 0.0;
    bool DICHTEEXAKT = false;
    bool KZVMVOR = false;
    double FAKTALFAINN = 0.0;
    double FAKTALFAAUS = 0.0;
    double FOULINGAUSSEN = 0.0;
    double FOULINGINNEN = 0.0;
    double VLUFT = 0.0;  // m/s
    int32_t REALVALUES = 0;
    std::string TAUSCHER1;
    std::string TAUSCHER2;
    std::string TAUSCHER3;
    double FINSPACE1 = 0.0;  // mm
    double FINSPACE2 = 0.0;  // mm
    double FINSPACE3 = 0.0;  // mm
    int32_t LAMABSTINV1IND = 0;
    int32_t LAMABSTINV2IND = 0;
    int32_t LAMABSTINV3IND = 0;
    double VOLINT1 = 0.0;
    double VOLINT2 = 0.0;
    double VOLINT3 = 0.0;
    int32_t CONNIN1 = 0;
    int32_t CONNOUT1 = 0;
    int32_t CONNNUM1 = 0;
    int32_t CONNIN2 = 0;
    int32_t CONNOUT2 = 0;
    int32_t CONNNUM2 = 0;
    int32_t CONNIN3 = 0;
    int32_t CONNOUT3 = 0;
    int32_t CONNNUM3 = 0;
    double AIRTON1 = 0.0;  // °C
    double AIRFON1 = 0.0;  // %
    double AIRTON2 = 0.0;  // °C
    double AIRFON2 = 0.0;  // %
    double AIRTON3 = 0.0;  // °C
    double AIRFON3 = 0.0;  // %
    double AIRTOFF1 = 0.0;  // °C
    double AIRFOFF1 = 0.0;  // %
    double AIRTOFF2 = 0.0;  // °C
    double AIRFOFF2 = 0.0;  // %
    double AIRTOFF3 = 0.0;  // °C
    double AIRFOFF3 = 0.0;  // %
    double TUBEWTHICK1 = 0.0;  // mm
    double TUBEWTHICK2 = 0.0;  // mm
    double TUBEWTHICK3 = 0.0;  // mm
    double FINTHICK1 = 0.0;  // mm
    double FINTHICK2 = 0.0;  // mm
    double FINTHICK3 = 0.0;  // mm
    double AIRPA1 = 0.0;  // Pa
    double AIRPA2 = 0.0;  // Pa
    double AIRPA3 = 0.0;  // Pa
    double AIRPAFEUCHT1 = 0.0;  // Pa
    double AIRPAFEUCHT2 = 0.0;  // Pa
    double AIRPAFEUCHT3 = 0.0;  // Pa
    double PWR1 = 0.0;  // kW
    double PWR2 = 0.0;  // kW
    double PWR3 = 0.0;  // kW
    double MEDON1 = 0.0;  // °C
    double MEDON2 = 0.0;  // °C
    double MEDON3 = 0.0;  // °C
    double MEDOFF1 = 0.0;  // °C
    double MEDOFF2 = 0.0;  // °C
    double MEDOFF3 = 0.0;  // °C
    double MEDKPA1 = 0.0;  // kPa
    double MEDKPA2 = 0.0;  // kPa
    double MEDKPA3 = 0.0;  // kPa
    double MEDSPEED1 = 0.0;  // m/s
    double MEDSPEED2 = 0.0;  // m/s
    double MEDSPEED3 = 0.0;  // m/s
    double MSTARR = 0.0;  // °C
    double GEWICHT1 = 0.0;  // kg
    double GEWICHT2 = 0.0;  // kg
    double GEWICHT3 = 0.0;  // kg
    double TIEFE1 = 0.0;  // mm
    double TIEFE2 = 0.0;  // mm
    double TIEFE3 = 0.0;  // mm
    double CARTER1 = 0.0;  // mm
    double CARTER2 = 0.0;  // mm
    double CARTER3 = 0.0;  // mm
    double PREIS1 = 0.0;
    double PREIS2 = 0.0;
    double PREIS3 = 0.0;
    double ADDDELTAT = 0.0;
    double KONDENSAT = 0.0;
    double KONDENSAT1 = 0.0;
    double KONDENSAT2 = 0.0;
    double KONDENSAT3 = 0.0;
    int32_t FEHLER = 0;
    std::string FEHLERTEXT;
    int32_t PICLOCATIONX = 0;
    int32_t PICLOCATIONY = 0;
    std::string COILNAME;
    int32_t DRWX1 = 0;  // px
    int32_t DRWX2 = 0;  // px
    int32_t DRWY1 = 0;  // px
    int32_t DRWY2 = 0;  // px
    int32_t LAMELLENABSTANDIND = 0;
    int32_t LAMELLENSTARKIND = 0;
    int32_t ROHRWANDSTARKIND = 0;
    double HRAHMENUNTEN = 0.0;  // mm
    double HRAHMENOBEN = 0.0;  // mm
    int32_t USEADDPWR = 0;   // 1: the coil has a heat feed (winter), the ADDPWR... fields
    int32_t SUSEADDPWR = 0;  // 1: the coil has a cold feed (summer), the SADDPWR... fields
    double ADDPWR = 0.0;  // kW
    double SADDPWR = 0.0;  // kW
    double CADDPWR = 0.0;  // kW
    double CSADDPWR = 0.0;  // kW
    double ADDPWRON = 0.0;  // °C
    double ADDPWROFF = 0.0;  // °C
    double ADDPWRQTY = 0.0;
    double SADDPWRON = 0.0;  // °C
    double SADDPWROFF = 0.0;  // °C
    double SADDPWRQTY = 0.0;
    double TRGTTEMP = 0.0;  // °C
    double STRGTTEMP = 0.0;  // °C
    double KWERT1 = 0.0;  // W/m²K
    double KWERT2 = 0.0;  // W/m²K
    double KWERT3 = 0.0;  // W/m²K
    double FLACHE1 = 0.0;  // m²
    double FLACHE2 = 0.0;  // m²
    double FLACHE3 = 0.0;  // m²
    double TOBFLAECH = 0.0;  // °C
    int32_t DRYCOOLPOS = 0;
    double DRYCOOLTEMP = 0.0;  // °C
    double DRYCOOLHUMID = 0.0;  // %

    bool operator==(const TEingabeDaten &) const = default;
};

// Result of one single-coil or row-block computation.
struct TCoilData {
    double LUFTMASSEEIN = 0.0;    // kg/h
    double LUFTMASSEAUS = 0.0;    // kg/h
    double AIRVOLOUT = 0.0;       // m3/h
    double AIRSPEED = 0.0;        // m/s
    double XEIN = 0.0;            // kg/kg
    double XAUS = 0.0;            // kg/kg
    double LUFTTEMPAUS = 0.0;     // degC
    double LUFTFEUCHTEAUS = 0.0;  // %
    double KONDENSAT = 0.0;       // kg/h
    double LUFTPA = 0.0;          // Pa
    double LUFTPAFEUCHT = 0.0;    // Pa
    double LEISTUNG = 0.0;        // kW
    double POWERRES = 0.0;
    double KWERT = 0.0;           // W/(m2 K)
    double TFLACH = 0.0;
    double F_SHR = 0.0;
    double MEDEIN = 0.0;          // degC
    double MEDAUS = 0.0;          // degC
    double MEDMENGE = 0.0;        // m3/h
    double MEDKPA = 0.0;          // kPa
    double MEDSPEED = 0.0;        // m/s
    double MEDDENSITY = 0.0;      // kg/m3
    double MEDSPEZCAP = 0.0;      // kJ/(kg K)
    std::string TAUSCHERTYP;
    double VOLINTERN = 0.0;
    int32_t SAMMLEREIN = 0;
    int32_t SAMMLERAUS = 0;
    std::string FREONANEIN;
    std::string FREONANAUS;
    int32_t NUMSAMMLER = 0;
    double FINTHICK = 0.0;        // mm
    double TUBETHICK = 0.0;       // mm
    double GEWICHT = 0.0;
    double TIEFE = 0.0;
    double PREIS = 0.0;
    double CARTER = 0.0;
    double SDH = 0.0;
    double SDV = 0.0;
    double FLACHE = 0.0;          // m2
    int32_t FEHLER = 0;
    double TEMPOBERFLACHE = 0.0;
    double XOBFLAECH = 0.0;
    double DELXLDELTLS = 0.0;
    double ALFAOUTSIDE = 0.0;     // W/(m2 K)
    double TOBFLAECH = 0.0;       // degC

    bool operator==(const TCoilData &) const = default;
};

// Data of one tube-geometry code (lengths in m).
struct TGeomDaten {
    double ROHRDURCHMESSER = 0.0;
    double DAROHR = 0.0;
    double DIROHR = 0.0;
    double LAMMSTARK = 0.0;
    double LAMCP = 0.0;           // kJ/(kg K)
    double TUBCP = 0.0;           // kJ/(kg K)
    double TEILUNGSL = 0.0;
    double TEILUNGSQ = 0.0;
    int32_t GEOANORD = 0;         // 1 inline, 2 staggered
    int32_t LAMGEO = 0;
    std::string ROHROB;
    std::string GEONAME;
    double AUFWEIT = 0.0;
    double REYKRIT = 0.0;
    double ADDSPACE = 0.0;        // mm

    bool operator==(const TGeomDaten &) const = default;
};

// Loop-medium properties at the coil's mean medium temperature.
struct TMEDIUMDATEN {
    double KONZM = 0.0;   // %
    double TME = 0.0;     // degC
    double TMA = 0.0;     // degC
    double TMMIN = 0.0;   // degC
    double TMMAX = 0.0;   // degC
    double RHOM = 0.0;    // kg/m3
    double CPM = 0.0;     // kJ/(kg K)
    double NUEM = 0.0;    // mm2/s
    double LAMM = 0.0;    // W/(m K)
    double PRM = 0.0;
    double TERST = 0.0;   // degC
    double TSIED = 0.0;   // K, as the library returns it
    // A library error value (-996, -997, -998) that a property kept even after
    // the retry; 0 when every property is valid.
    int32_t FEHLER = 0;

    bool operator==(const TMEDIUMDATEN &) const = default;
};

// Medium pressure drop of a coil with the chosen header size and count.
struct TFLUIDDP {
    double FLUIDDP = 0.0;  // kPa
    int32_t CONNDIA = 0;   // header size index 0..12
    int32_t NUMCONN = 0;

    bool operator==(const TFLUIDDP &) const = default;
};

// Weight and dimensions of one row section.
struct TWEIGHTDATA {
    double GEWICHT = 0.0;  // kg
    double TIEFE = 0.0;    // mm
    double LCARTER = 0.0;  // mm
    double ANDISTH = 0.0;  // mm
    double ANDISTV = 0.0;  // mm

    bool operator==(const TWEIGHTDATA &) const = default;
};

// Air properties at one reference temperature.
struct TLUFTDATEN {
    double TEMPBEZUG = 0.0;  // degC
    double RHOL = 0.0;       // kg/m3
    double CPL = 0.0;        // kJ/(kg K)
    double NUEL = 0.0;       // mm2/s
    double LAML = 0.0;       // W/(m K)
    double PRANTL = 0.0;

    bool operator==(const TLUFTDATEN &) const = default;
};

// An air state returned by the cooler outlet correction.
struct AIRPDATA {
    double AIRTEMP = 0.0;      // degC
    double AIRHUMID = 0.0;     // %
    double AIRGPKG = 0.0;
    double AIRENTHALPY = 0.0;

    bool operator==(const AIRPDATA &) const = default;
};

// Film coefficients of a coil block.
struct TALFAZAHLEN {
    double ALFAINNEN = 0.0;    // W/(m2 K)
    double ALFAAUSSEN = 0.0;   // W/(m2 K)
    double REYNLUFTDAE = 0.0;
    double DAE = 0.0;          // m
    double WLM = 0.0;          // m/s

    bool operator==(const TALFAZAHLEN &) const = default;
};

// Which operating cases the coil data allow.
struct DATAFORCALC {
    bool EN308 = false;
    bool ERP = false;
    bool WINTER = false;
    bool WINTEREP = false;
    bool WINTEREPUNCOP = false;
    bool SOMMER = false;
    bool SOMMEREP = false;
    bool SOMMEREPUNCOP = false;
    bool SOMMERDRY = false;

    bool operator==(const DATAFORCALC &) const = default;
};

} // namespace tw
