// The answer of the coil price query: 58 values of one row section, 55 of
// them read from named values of the service's response. Only GESAMT, the
// total, is used by the rest of the program.
#pragma once

#include <string>

namespace tw {

struct TPREISDATEN {
    double PREISMATERIAL = 0.0;
    double ZEITLAMELLEN = 0.0;
    double GEWICHTLAMELLEN = 0.0;
    double PREISLAMELLEN = 0.0;
    double PREISZEITLAMELLEN = 0.0;
    double ZEITROHRE = 0.0;
    double GEWICHTROHRE = 0.0;
    double PREISROHRE = 0.0;
    double PREISZEITROHRE = 0.0;
    double PREISNIPPLI = 0.0;
    double PREISCURVETTE = 0.0;
    double PREISTSTUCK = 0.0;
    double PREISENTLUFT = 0.0;
    double PREISENTLEER = 0.0;
    double ZEITSAMMLERMASCHINE = 0.0;
    double GEWICHTSAMMLER = 0.0;
    double PREISSAMMLER = 0.0;
    double PREISZEITSAMMLERMASCHINE = 0.0;
    double PREISATTACCO = 0.0;
    double PREISSCHRADER = 0.0;
    double PREISKAPILLARE = 0.0;
    double LANGEKAPILLARE = 0.0;
    double PREISVENTURI = 0.0;
    double RAHMENGEWICHT = 0.0;
    double PREISRAHMEN = 0.0;
    double ZEITRAHMENSCHNEIDEN = 0.0;
    double PREISZEITRAHMENSCHNEIDEN = 0.0;
    double ZEITRAHMENBIEGEN = 0.0;
    double PREISZEITRAHMENBIEGEN = 0.0;
    double ZEITMANDRINATURA = 0.0;
    double PREISZEITMANDRINATURA = 0.0;
    double ZEITZUSAMMENBAU = 0.0;
    double PREISZEITZUSAMMENBAU = 0.0;
    double ZEITSAMMLERSCHWEISSEN = 0.0;
    double PREISZEITSAMMLERSCHWEISSEN = 0.0;
    double ZEITSPINNE = 0.0;
    double PREISZEITSPINNE = 0.0;
    double ZEITSCHWEISSEN = 0.0;
    double PREISZEITSCHWEISSEN = 0.0;
    double ZEITSAMMLER = 0.0;
    double PREISZEITSAMMLER = 0.0;
    double ZEITFORACOLLETTORE = 0.0;
    double PREISZEITFORACOLLETTORE = 0.0;
    double EXTRAHIEFF = 0.0;
    double ZEITCOLLAUDO = 0.0;
    double PREISZEITCOLLAUDO = 0.0;
    double SUMMEMATERIAL = 0.0;
    double SUMMEMASCHINE = 0.0;
    double SUMMEMANUELL = 0.0;
    double SUMMEFESTPREISE = 0.0;
    double AUFSCHLAGKLEINTEILE = 0.0;
    double WERTKLEINTEILE = 0.0;
    double AUFSCHLAGVERWALTUNG = 0.0;
    double WERTVERWALTUNG = 0.0;
    double SELBSTKOSTEN = 0.0;
    double AUFSCHLAGLISTE = 0.0;
    double WERTAUFSCHLAGLISTE = 0.0;
    double GESAMT = 0.0;

    bool operator==(const TPREISDATEN &) const = default;
};

// Every field -1: the answer of a failed request.
TPREISDATEN FailedPrice();

// The value of key SRCSTR in response RETSTR, a scan rather than a parse:
// the first SRCSTR + '"', then the first "float(" after it, then the text up
// to the next ")". No key: -1. No "float(" or an unreadable number: 0. A
// number that is not finite or beyond +-1e9: -1.
double PARSERET(const std::string &RETSTR, const std::string &SRCSTR);

// The record of a response: every keyed field by PARSERET, the others 0.
TPREISDATEN PriceFromResponse(const std::string &response);

}  // namespace tw
