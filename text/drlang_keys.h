/*
 * Keeps the print keys, their values and their count in step by deriving them from one macro list.
 * The list applies the macro given as X to each name in turn, so an expansion elsewhere, such as
 * one that stringizes the names, comes out in the same order. Moving, adding or removing a key
 * renumbers those behind it, and whatever is indexed by key must follow.
 */
#pragma once

#include <cstddef>

// The keys of the print text table TFDrLang, in table order. Each key names one text.
#define TARNWELL_DRLANG_KEYS(X) \
    X(Druck11Titel) \
    X(Projekt) \
    X(Beschreibung) \
    X(ZlTauscherTeil) \
    X(AlTauscherTeil) \
    X(NumReg1) \
    X(NumReg2) \
    X(NumReg3) \
    X(NennVolumenStrom) \
    X(BezugsT) \
    X(BezugsF) \
    X(MeerHoch) \
    X(DataAirOn) \
    X(DataAirOff) \
    X(LuftStromEin) \
    X(LuftStromAus) \
    X(AirSpeed) \
    X(Temperatur) \
    X(Feuchte) \
    X(Zuluft) \
    X(Abluft) \
    X(PaTrocken) \
    X(PaFeucht) \
    X(Kondensatmenge) \
    X(MediumDaten) \
    X(EthGlycol) \
    X(PropGlycol) \
    X(Wasser) \
    X(Medium) \
    X(Med_Vorlauf) \
    X(Med_Rucklauf) \
    X(Med_Menge) \
    X(Med_Speed) \
    X(Med_Druckabfall) \
    X(DruckUeberMax) \
    X(Med_Erstarren) \
    X(WrgGen) \
    X(Leistung) \
    X(Eta_Eg) \
    X(Eta_EN308) \
    X(Eta_ErP) \
    X(KWert) \
    X(TechData) \
    X(AustauschFlache) \
    X(InnenVolumen) \
    X(Gewicht) \
    X(Rohre) \
    X(Lamellen) \
    X(RahmenMat) \
    X(Anschluss) \
    X(Ram_B) \
    X(Ram_H) \
    X(Ram_T) \
    X(Lam_B) \
    X(Lam_H) \
    X(Ram_OU) \
    X(Druck11W) \
    X(Druck11WEP) \
    X(Druck11S) \
    X(Druck11SEP) \
    X(Warmeinspeiss) \
    X(Kalteinspeiss) \
    X(ZLeistung) \
    X(ZVorlauf) \
    X(ZRucklauf) \
    X(ZMenge) \
    X(ZLWinter) \
    X(ZLWinterMEP) \
    X(ZLSommer) \
    X(ZLSommerMEP) \
    X(ALWinter) \
    X(ALWinterMEP) \
    X(ALSommer) \
    X(ALSommerMEP) \
    X(Anlage) \
    X(TitZuluft) \
    X(TitZuluftEP) \
    X(TitAbluft) \
    X(TitAbluftEP) \
    X(DrSeite) \
    X(SummeKreislauf) \
    X(SepZlOnly) \
    X(Min_Med_Menge) \
    X(WepZlOnly) \
    X(Druck11WEFG) \
    X(ZlWinterEFG) \
    X(AlWinterEFG) \
    X(ZlSommerDry) \
    X(AlSommerDry) \
    X(Druck11DRY) \
    X(LbDryCoolPosTx) \
    X(LbDryPartsTx) \
    X(FPrnSchema) \
    X(FPrnSchemaW) \
    X(FPrnSchemaWEP) \
    X(FPrnSchemaS) \
    X(FPrnSchemaSEP) \
    X(SpalteSumme) \
    X(Eta_Klasse) \
    X(KlasseBasis) \


namespace tw {

// Values count up from 0 in list order: Druck11Titel is 0, Projekt 1, Beschreibung 2. The scope of
// the enum class lets LangKey have its own BezugsT without a clash.
enum class DrLangKey : int {
#define TARNWELL_KEY_ENUMERATOR(name) name,
    TARNWELL_DRLANG_KEYS(TARNWELL_KEY_ENUMERATOR)
#undef TARNWELL_KEY_ENUMERATOR
};

// One per key of the list above.
#define TARNWELL_KEY_ONE(name) +1
// Each key adds +1 to the leading 0, so a list of three names would give 0 +1 +1 +1 = 3. The
// highest key value is this count minus one.
inline constexpr std::size_t kDrLangKeyCount = 0 TARNWELL_DRLANG_KEYS(TARNWELL_KEY_ONE);
#undef TARNWELL_KEY_ONE

} // namespace tw
