/*
 * Checks the program's translated texts directly in their tables: two key tables and the menu
 * captions, each in German, Italian and English. The tests walk the keys by number from 0 to the
 * table's count and ask for each text by key and set, so no current language is involved and the
 * tests can run in any order. The first group proves that texts exist, are valid UTF-8 and carry
 * the right placeholders. The rest holds the wording to rules: texts that must differ, words that
 * must or must not occur, and marks that other parts of the program rely on. A new text with a
 * placeholder also needs an entry in the lists kept here.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "text/drlang.h"
#include "text/lang.h"
#include "text/language_set.h"
#include "text/placeholders.h"
#include "text/utf8.h"

namespace {

using namespace tw;

// The tests that loop over languages take them from here. Failure messages print a set as the
// number of its enumerator.
constexpr Language kSets[] = {Language::German, Language::Italian, Language::English};

// placeholdersIn sees only what is listed here. A placeholder left out would go unnoticed in both
// the comparison with English and the table of PlaceholderKeys, so a new one belongs here first.
constexpr std::string_view kPlaceholders[] = {
    placeholder::Tol, placeholder::AirTemp, placeholder::LowTemp, placeholder::Temp, placeholder::KvNum,
    placeholder::Tmp, placeholder::Rf,      placeholder::Asc,     placeholder::Msz,  placeholder::NumReg,
    placeholder::Case, placeholder::MediumName, placeholder::File, placeholder::Reason, placeholder::Field,
    placeholder::Min, placeholder::Max, placeholder::Unit,
    placeholder::Target, placeholder::Eff, placeholder::Rows, placeholder::Power, placeholder::Kpa,
    placeholder::Pump, placeholder::Fans, placeholder::Heat, placeholder::Class,
    placeholder::Done, placeholder::Total, placeholder::Address, placeholder::Status,
    placeholder::Coil, placeholder::Input,
};

bool isValidUtf8(std::string_view text) { return ISVALIDUTF8(text); }

TEST(Utf8Check, RejectsBrokenSequences)
{
    // This holds only if the compiler stores string literals as UTF-8, which the texts in the
    // tables need as well.
    EXPECT_TRUE(isValidUtf8("Wärme"));
    // A hex escape runs on as long as hex digits follow. Here the r ends it; a letter from a to f
    // in its place would be swallowed into the number.
    EXPECT_FALSE(isValidUtf8("W\xE4rme"));         // Latin-1 byte
    EXPECT_FALSE(isValidUtf8("\xC3"));             // cut short
    EXPECT_FALSE(isValidUtf8("\xC0\xAF"));         // overlong
}

std::set<std::string_view> placeholdersIn(std::string_view text)
{
    // The views point at the constants in kPlaceholders, not into the text, so the set may outlive
    // the text. It records presence only: a placeholder used twice counts like one used once, and
    // its position plays no part.
    std::set<std::string_view> found;
    for (std::string_view p : kPlaceholders) {
        if (text.find(p) != std::string_view::npos) {
            found.insert(p);
        }
    }
    return found;
}

// Every key has a non-empty, valid UTF-8 text in every set (but the keys that no
// set fills), and each translation carries exactly the placeholders of its
// English text.
template <typename Table>
void expectCompleteSets(std::set<std::string_view> keysWithoutSets)
{
    // Collects the names seen so far; insert reports false for a name that two keys share, which
    // would make the way back from name to key ambiguous.
    std::set<std::string_view> names;
    for (std::size_t i = 0; i < Table::kKeyCount; ++i) {
        const auto key = static_cast<typename Table::Key>(i);
        const std::string_view name = Table::name(key);
        // Adds the key's name to each failure below, since most of the checks do not print it
        // themselves.
        SCOPED_TRACE(std::string(name));
        EXPECT_TRUE(names.insert(name).second) << "duplicate key";
        // The round trip from key to name and back must end at the same key, which ties the order
        // of the names to the order of the enumerators.
        EXPECT_EQ(Table::keyOf(name), key);
        EXPECT_TRUE(isValidUtf8(Table::designText(key)));
        const char* english = Table::setText(key, Language::English);
        // For an excepted key the rule is turned round: no set may have a text. Once such a key
        // gets one, this fails and the name has to leave the exceptions.
        if (keysWithoutSets.contains(name)) {
            for (Language set : kSets) {
                EXPECT_EQ(Table::setText(key, set), nullptr);
            }
            continue;
        }
        // ASSERT leaves the function at once, so the keys after this one stay unchecked in that
        // run. It has to come before the text is used, because a string_view must not be built
        // from a null pointer.
        ASSERT_NE(english, nullptr);
        for (Language set : kSets) {
            const char* text = Table::setText(key, set);
            ASSERT_NE(text, nullptr) << static_cast<int>(set);
            EXPECT_FALSE(std::string_view(text).empty()) << static_cast<int>(set);
            EXPECT_TRUE(isValidUtf8(text)) << static_cast<int>(set);
            // Sets are compared, so a translation may put its placeholders in another order than
            // the English text, but may neither drop one nor add one.
            EXPECT_EQ(placeholdersIn(text), placeholdersIn(english)) << static_cast<int>(set);
        }
    }
}

TEST(Completeness, LangKeysAllHaveTextsInEverySet)
{
    // The loop in expectCompleteSets runs to kKeyCount and looks up a name for each number, so the
    // list of names must be exactly as long as the enum.
    EXPECT_EQ(LangTraits::names().size(), TFLang::kKeyCount);
    expectCompleteSets<TFLang>({});
}

TEST(Completeness, DrLangKeysAllHaveTextsInEverySet)
{
    EXPECT_EQ(DrLangTraits::names().size(), TFDrLang::kKeyCount);
    expectCompleteSets<TFDrLang>({});
}

TEST(Completeness, MenuCaptionsAreValidUtf8)
{
    // Captions have no key names, so they are checked apart from the two tables, by item number.
    for (int i = 0; i < kMenuItemCount; ++i) {
        for (Language set : kSets) {
            const std::string_view caption = menuCaption(static_cast<MenuItem>(i), set);
            EXPECT_FALSE(caption.empty());
            EXPECT_TRUE(isValidUtf8(caption));
        }
    }
}

// Exactly these texts carry placeholders, with these placeholders, in all sets.
TEST(Completeness, PlaceholderKeys)
{
    struct LangCase {
        LangKey key;
        std::set<std::string_view> placeholders;
    };
    // Comparing translations with English cannot notice a placeholder that is missing from all the
    // sets alike. This table can, as it states what each text must carry.
    const LangCase langCases[] = {
        {LangKey::Abweich, {placeholder::Tol}},
        {LangKey::FreezeMSG, {placeholder::AirTemp, placeholder::LowTemp}},
        {LangKey::RwTemp, {placeholder::Temp}},
        {LangKey::MediumGefriert,
         {placeholder::KvNum, placeholder::Temp, placeholder::MediumName, placeholder::LowTemp}},
        {LangKey::WasserGefriert, {placeholder::KvNum, placeholder::Temp}},
        {LangKey::DruckUeberMax, {placeholder::Case, placeholder::Kpa, placeholder::Max}},
        {LangKey::VyrDateiFehlt, {placeholder::File}},
        {LangKey::VyrSpeicherFehler, {placeholder::File, placeholder::Reason}},
        {LangKey::VyrNichtGelesen, {placeholder::File}},
        {LangKey::MsgKeineZahl, {placeholder::Field}},
        {LangKey::MsgBereich, {placeholder::Field, placeholder::Min, placeholder::Max, placeholder::Unit}},
        {LangKey::SizeMaxDepth, {placeholder::Target, placeholder::Eff, placeholder::Rows}},
        {LangKey::SizeNoGain, {placeholder::Target, placeholder::Eff, placeholder::Rows}},
        {LangKey::SizeUnrated, {placeholder::Target, placeholder::Eff, placeholder::Rows, placeholder::Reason}},
        {LangKey::SizeNotRated, {placeholder::Target, placeholder::Reason}},
        {LangKey::MsgKeineZahlAuto, {placeholder::Field}},
        {LangKey::MsgMindestens, {placeholder::Field, placeholder::Min, placeholder::Unit}},
        {LangKey::MsgKreislaeufe, {placeholder::Field, placeholder::Min, placeholder::Max}},
        {LangKey::MsgAbschnitteFest, {placeholder::Rows}},
        {LangKey::SperreFehlt, {placeholder::File}},
        {LangKey::KeineErgebnisse, {placeholder::Case}},
        {LangKey::ZielVerfehlt, {placeholder::KvNum, placeholder::Temp, placeholder::Target}},
        {LangKey::LeistungBegrenzt, {placeholder::KvNum, placeholder::Power, placeholder::Target}},
        {LangKey::OhneLoesung, {placeholder::KvNum}},
        {LangKey::DateiZeileFehlt, {placeholder::Coil, placeholder::Case}},
        {LangKey::DateiSpuleZl, {placeholder::KvNum}},
        {LangKey::DateiSpuleAl, {placeholder::KvNum}},
        {LangKey::DateiFeldVon, {placeholder::Field, placeholder::Coil, placeholder::Case}},
        {LangKey::DateiKeineZahl, {placeholder::Field, placeholder::Input}},
        {LangKey::DateiKeineGanzeZahl, {placeholder::Field, placeholder::Input}},
        {LangKey::DateiAusserhalb, {placeholder::Field, placeholder::Min, placeholder::Max, placeholder::Input}},
        {LangKey::DateiOhneNummer, {placeholder::Input}},
        {LangKey::DateiOhneTrenner, {placeholder::Input}},
        {LangKey::DateiAbschnittOffen, {placeholder::Case}},
        {LangKey::DateiZuGross, {placeholder::Max}},
        {LangKey::DateiNichtLesbar, {placeholder::Reason}},
        {LangKey::DryTempAboveAir, {placeholder::Temp, placeholder::AirTemp}},
        {LangKey::DryMehrWasser, {placeholder::Temp, placeholder::Rf, placeholder::Max}},
        {LangKey::DryGefriert, {placeholder::Temp, placeholder::LowTemp}},
        {LangKey::PreisAbschnitte, {placeholder::Done, placeholder::Total}},
        {LangKey::PreiseFehlen, {placeholder::Reason}},
        {LangKey::PreisAdresse, {placeholder::Address}},
        {LangKey::PreisRechnerUnbekannt, {placeholder::Address}},
        {LangKey::PreisAbgewiesen, {placeholder::Address}},
        {LangKey::PreisZeitUeberschritten, {placeholder::Address}},
        {LangKey::PreisNichtVertraut, {placeholder::Address}},
        {LangKey::PreisFalscherName, {placeholder::Address}},
        {LangKey::PreisAbgelaufen, {placeholder::Address}},
        {LangKey::PreisCaDatei, {placeholder::File}},
        {LangKey::PreisNichtSicher, {placeholder::Address}},
        {LangKey::PreisStatus, {placeholder::Address, placeholder::Status}},
        {LangKey::PreisAbgebrochen, {placeholder::Address}},
        {LangKey::PreisZuGross, {placeholder::Address}},
        {LangKey::PreisUnerreichbar, {placeholder::Address}},
    };
    struct DrLangCase {
        DrLangKey key;
        std::set<std::string_view> placeholders;
    };
    // The two tables have separate key types, so DruckUeberMax needs an entry in each of them.
    const DrLangCase drLangCases[] = {
        {DrLangKey::ZlTauscherTeil, {placeholder::NumReg}},
        {DrLangKey::AlTauscherTeil, {placeholder::NumReg}},
        {DrLangKey::LbDryCoolPosTx, {placeholder::KvNum, placeholder::Tmp, placeholder::Rf}},
        {DrLangKey::DrSeite, {placeholder::Asc, placeholder::Msz}},
        {DrLangKey::DruckUeberMax, {placeholder::Case, placeholder::Kpa, placeholder::Max}},
        {DrLangKey::Eta_Klasse, {placeholder::Class}},
        {DrLangKey::KlasseBasis, {placeholder::Pump, placeholder::Fans, placeholder::Heat, placeholder::Eff}},
    };
    for (Language set : kSets) {
        SCOPED_TRACE(static_cast<int>(set));
        for (std::size_t i = 0; i < kLangKeyCount; ++i) {
            const auto key = static_cast<LangKey>(i);
            // Stays empty for a key that is not in the table, so such a text must carry no
            // placeholder at all. The check thus works both ways: RwTemp must contain Temp and
            // nothing else, and an unlisted text that gains a placeholder fails until it is
            // entered above.
            std::set<std::string_view> expected;
            for (const auto& c : langCases) {
                if (c.key == key) {
                    expected = c.placeholders;
                }
            }
            EXPECT_EQ(placeholdersIn(TFLang::setText(key, set)), expected) << TFLang::name(key);
        }
        for (std::size_t i = 0; i < kDrLangKeyCount; ++i) {
            const auto key = static_cast<DrLangKey>(i);
            const char* text = TFDrLang::setText(key, set);
            std::set<std::string_view> expected;
            for (const auto& c : drLangCases) {
                if (c.key == key) {
                    expected = c.placeholders;
                }
            }
            // A missing text is read as one without placeholders, because a string_view cannot be
            // made from null. Its absence is reported by the completeness test of this table.
            EXPECT_EQ(placeholdersIn(text ? text : ""), expected) << TFDrLang::name(key);
        }
    }
}

// Texts that code compares with a window's caption or list text must not be
// mistaken for one another within a set.
TEST(Completeness, ComparedTextsAreDistinctWithinEachSet)
{
    // Only texts within one group are compared with each other; the same text may occur in two
    // groups.
    const std::vector<std::vector<LangKey>> groups = {
        {LangKey::Berechnen, LangKey::BStop},
        {LangKey::MVerzinkt, LangKey::MV2A, LangKey::MV4A, LangKey::MMessing, LangKey::MKupfer, LangKey::MAlu},
        {LangKey::Winterdaten, LangKey::WinterdatenMitEnergie, LangKey::Sommerdaten,
         LangKey::SommerdatenMitEnergie, LangKey::WinterDatenEFG, LangKey::SommerdatenNacherhitzer},
        {LangKey::Ethylenglycol, LangKey::Propylenglycol, LangKey::Wasser},
    };
    for (Language set : kSets) {
        for (const auto& group : groups) {
            std::set<std::string_view> texts;
            for (LangKey key : group) {
                // The second member is false when an earlier key of the group already has this
                // text, so the failure names the later of the two keys.
                EXPECT_TRUE(texts.insert(TFLang::setText(key, set)).second)
                    << TFLang::name(key) << " in set " << static_cast<int>(set);
            }
        }
    }
}

// The texts of the heat feed and of the cold feed, and those of the winter
// and the summer case, can be told apart in every set.
TEST(Completeness, HeatAndColdFeedTextsDifferInEachSet)
{
    const std::pair<LangKey, LangKey> lang[] = {
        {LangKey::MitEnergiePlus, LangKey::MitEnergieMinus},
        {LangKey::AddPwrDeltaT, LangKey::SAddPwrDeltaT},
        {LangKey::AddPwrQtyAndOutMissing, LangKey::SAddPwrQtyAndOutMissing},
        {LangKey::EpWinterErr, LangKey::EpSommerErr},
        {LangKey::ClModeWinterEP, LangKey::ClModeSommerEP},
        {LangKey::ClModeWinterEPZlOnly, LangKey::ClModeSommerEPZlOnly},
    };
    const std::pair<DrLangKey, DrLangKey> dr[] = {
        {DrLangKey::TitZuluft, DrLangKey::TitZuluftEP},
        {DrLangKey::TitAbluft, DrLangKey::TitAbluftEP},
        {DrLangKey::Warmeinspeiss, DrLangKey::Kalteinspeiss},
    };
    for (Language set : kSets) {
        // One side is made a string_view so that the characters are compared. Two plain char
        // pointers would be compared by address and would differ even for equal texts.
        for (const auto &[heat, cold] : lang)
            EXPECT_NE(std::string_view(TFLang::setText(heat, set)), TFLang::setText(cold, set))
                << TFLang::name(heat) << " in set " << static_cast<int>(set);
        for (const auto &[heat, cold] : dr)
            EXPECT_NE(std::string_view(TFDrLang::setText(heat, set)), TFDrLang::setText(cold, set))
                << TFDrLang::name(heat) << " in set " << static_cast<int>(set);
    }
}

// Each set writes relative humidity in its own unit, and the English texts
// put a blank after an abbreviation's point ("add. power", not "add.power").
TEST(Completeness, UnitsAndAbbreviationsOfEachSet)
{
    for (Language set : kSets) {
        // The unit comes from one table and is looked for in a text of the other, so a change of
        // the unit in either table alone breaks this. It must follow the placeholder after exactly
        // one blank.
        const std::string unit = TFLang::setText(LangKey::E_rF, set);
        EXPECT_NE(std::string_view(TFDrLang::setText(DrLangKey::LbDryCoolPosTx, set)).find("@RF@ " + unit),
                  std::string_view::npos)
            << static_cast<int>(set);
    }
    // True if a point stands directly between two letters: in "add.power" it lies between d and p,
    // while in "add. power" a blank follows and in "1.5" the neighbours are digits. An "e.g." is
    // caught too, as is a file name with a letter on each side of its point.
    auto glued = [](std::string_view text) {
        // Starting at 1 and stopping before the last character gives each point two neighbours.
        // Writing i + 1 < size() instead of subtracting also keeps an empty text from wrapping
        // round.
        for (std::size_t i = 1; i + 1 < text.size(); ++i)
            if (text[i] == '.' && std::isalpha(static_cast<unsigned char>(text[i - 1])) &&
                std::isalpha(static_cast<unsigned char>(text[i + 1])))
                return true;
        return false;
    };
    for (std::size_t i = 0; i < kLangKeyCount; ++i)
        EXPECT_FALSE(glued(TFLang::setText(static_cast<LangKey>(i), Language::English)))
            << TFLang::name(static_cast<LangKey>(i));
    for (std::size_t i = 0; i < kDrLangKeyCount; ++i)
        EXPECT_FALSE(glued(TFDrLang::setText(static_cast<DrLangKey>(i), Language::English)))
            << TFDrLang::name(static_cast<DrLangKey>(i));
}

// Gives an empty view for a missing text, so the searches below need no null check. A missing text
// therefore fails a test that requires a word, but passes one that forbids it.
template <typename Table>
std::string_view SetText(typename Table::Key key, Language set)
{
    const char* text = Table::setText(key, set);
    return text ? text : "";
}

// One thing, one word in each set: a flow is a flow (not a quantity, volume or
// mass), the freezing limit is the freezing limit.
TEST(Completeness, OneWordForEachThing)
{
    // One thing with the keys that mention it in either table and the word each language has to
    // use for it.
    struct Word {
        std::vector<LangKey> lang;
        std::vector<DrLangKey> drLang;
        std::string_view german, italian, english;
    };
    using L = LangKey;
    using D = DrLangKey;
    // The words are searched as parts of a text, so "menge" is also found inside a German
    // compound, and "portat" covers both "portata" and "portate". German tells the first two rows
    // apart, with "menge" and "strom", while English says "flow" in both.
    const Word words[] = {
        {{L::Medium_Menge, L::WWPtMenge, L::ErrVolFix, L::ShowMinMediaVolume, L::AddPwrQtyAndOutMissing,
          L::SAddPwrQtyAndOutMissing},
         {D::Med_Menge, D::ZMenge, D::Min_Med_Menge},
         "menge", "portat", "flow"},
        {{L::NennVolumenstrom, L::Volumenstrom, L::Massestrom, L::LbMasse},
         {D::NennVolumenStrom, D::LuftStromEin, D::LuftStromAus},
         "strom", "portata", "flow"},
        {{L::NoFreezeCalc, L::WinterDatenEFG, L::SchemaWinterEfg, L::FreezeMSG},
         {D::Druck11WEFG, D::ZlWinterEFG, D::AlWinterEFG},
         "Vereisungsgrenze", "limite di congelamento", "freezing limit"},
    };
    // Used on the text and on the word, so capitals do not matter. In the default C locale only
    // ASCII letters change and the bytes of umlauts pass through untouched, which is enough
    // because all the words above are plain ASCII.
    auto lower = [](std::string_view text) {
        std::string s(text);
        for (char& c : s)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return s;
    };
    for (const Word& w : words) {
        for (Language set : kSets) {
            // Any set other than German and Italian falls through to English, so a fourth language
            // would need its own field and branch.
            const std::string_view word =
                set == Language::German ? w.german : set == Language::Italian ? w.italian : w.english;
            for (LangKey key : w.lang)
                EXPECT_NE(lower(SetText<TFLang>(key, set)).find(lower(word)), std::string::npos)
                    << TFLang::name(key) << " in set " << static_cast<int>(set);
            for (DrLangKey key : w.drLang)
                EXPECT_NE(lower(SetText<TFDrLang>(key, set)).find(lower(word)), std::string::npos)
                    << TFDrLang::name(key) << " in set " << static_cast<int>(set);
        }
    }
}

// Words that name a thing otherwise than every other text of the set does
// (or say "from" the freezing limit, whose case lies at it).
TEST(Completeness, NoStrayWords)
{
    struct Stray {
        Language set;
        std::string_view word;
    };
    // Each word is forbidden in its own set only, and the search respects case: "Register" is
    // found at the start of a word, but not as the "register" inside a compound. The blank after
    // "media" keeps the entry to the word's end, and "EN308" leaves the spelling with a blank
    // allowed.
    const Stray strays[] = {
        {Language::German, "Register"},        {Language::German, "Einfriergrenze"},
        {Language::German, "ab Vereisungsgrenze"}, {Language::German, "Rückluft"},
        {Language::English, "freeze limit"},   {Language::English, "from freezing limit"},
        {Language::English, "media "},         {Language::English, "energy recovery"},
        {Language::English, "return air"},     {Language::English, "excluded"},
        {Language::English, "additional energy:"}, {Language::German, "Sommerfall"},
        {Language::German, "Winterfall"},      {Language::German, "EN308"},
        {Language::Italian, "EN308"},          {Language::Italian, "scambiatore in"},
        {Language::Italian, "dalla temperatura limite"},
    };
    for (const Stray& s : strays) {
        for (std::size_t i = 0; i < kLangKeyCount; ++i)
            EXPECT_EQ(std::string(SetText<TFLang>(static_cast<LangKey>(i), s.set)).find(s.word), std::string::npos)
                << TFLang::name(static_cast<LangKey>(i)) << ": " << s.word;
        for (std::size_t i = 0; i < kDrLangKeyCount; ++i)
            EXPECT_EQ(std::string(SetText<TFDrLang>(static_cast<DrLangKey>(i), s.set)).find(s.word),
                      std::string::npos)
                << TFDrLang::name(static_cast<DrLangKey>(i)) << ": " << s.word;
    }
    // "quantity" alone no longer names a flow; the condensate keeps its quantity.
    for (std::size_t i = 0; i < kDrLangKeyCount; ++i) {
        const auto key = static_cast<DrLangKey>(i);
        // This loop reads only the table of DrLangKey; the other table is not searched for the
        // word.
        if (key == DrLangKey::Kondensatmenge)
            continue;
        EXPECT_EQ(std::string(SetText<TFDrLang>(key, Language::English)).find("quantity"), std::string::npos)
            << TFDrLang::name(key);
    }
}

// The inaccuracy warnings of the cases end alike within each set, and the
// sizing steps say in every set what sizing did.
TEST(Completeness, SisterTextsAlike)
{
    const LangKey inaccurate[] = {LangKey::UngenauWinter, LangKey::Ungenau308, LangKey::UngenauErP,
                                  LangKey::UngenauWinterEP, LangKey::UngenauSommer, LangKey::UngenauSommerEP};
    for (Language set : kSets) {
        // A set of bools holds one element when all the texts agree, whether they all end with an
        // exclamation mark or all do without. Each language may thus choose its own habit, and two
        // elements mean that the texts are mixed.
        std::set<bool> endings;
        for (LangKey key : inaccurate)
            endings.insert(SetText<TFLang>(key, set).ends_with('!'));
        EXPECT_EQ(endings.size(), 1u) << static_cast<int>(set);
    }
    const std::pair<LangKey, std::string_view> steps[] = {
        {LangKey::MehrRohr, "increased"},     {LangKey::MehrLamZl, "increased"},
        {LangKey::MehrLamAl, "increased"},    {LangKey::WenigerRohr, "reduced"},
        {LangKey::WenigerLamZl, "reduced"},   {LangKey::WenigerLamAl, "reduced"},
    };
    // The word has to be the very end of the text, so even a closing point after "increased" would
    // fail.
    for (const auto& [key, done] : steps)
        EXPECT_TRUE(SetText<TFLang>(key, Language::English).ends_with(done)) << TFLang::name(key);
}

// A second start names the menu and item that open a project as the menu
// shows them in the same set.
TEST(Completeness, SecondStartNamesTheOpenCommand)
{
    // Captions mark their shortcut letter with an ampersand, which the menu does not display, so
    // it is taken out of a copy. Captions "&A" and "&B" give the path "A > B".
    auto shown = [](MenuItem item, Language set) {
        std::string caption(menuCaption(item, set));
        std::erase(caption, '&');
        return caption;
    };
    for (Language set : kSets) {
        const std::string path = shown(MenuItem::MenuItem1, set) + " > " + shown(MenuItem::MenuItem4, set);
        // The brackets belong to the search: the text must hold exactly this path between them.
        // Renaming either menu item in a set therefore means changing this text in the same set.
        EXPECT_NE(std::string(SetText<TFLang>(LangKey::LaeuftSchon, set)).find("(" + path + ")"), std::string::npos)
            << static_cast<int>(set) << ": " << path;
    }
}

// The sketch on the data sheets labels its dimensions with these letters.
TEST(Completeness, SketchLettersInEverySet)
{
    struct Case {
        DrLangKey key;
        std::string_view letters;
    };
    // The letters do not always follow the key names: Lam_B is marked F and Lam_H is marked E. The
    // brackets are searched along with the letter, as a bare H could come from any word in the
    // text.
    const Case cases[] = {
        {DrLangKey::Ram_B, "(B)"}, {DrLangKey::Ram_H, "(H)"}, {DrLangKey::Ram_T, "(T)"},
        {DrLangKey::Lam_B, "(F)"}, {DrLangKey::Lam_H, "(E)"}, {DrLangKey::Ram_OU, "(O/U)"},
    };
    for (Language set : kSets) {
        for (const Case& c : cases) {
            EXPECT_NE(std::string_view(TFDrLang::setText(c.key, set)).find(c.letters), std::string_view::npos)
                << TFDrLang::name(c.key) << " in set " << static_cast<int>(set);
        }
    }
}

} // namespace
