/*
 * Holds the child record of the 1999 return: it maps the child's fields to stored indices, tells
 * which form sections hold entries, and writes debug lines. Each KindHas test returns 0 for an
 * empty section; otherwise it writes one line through KindDebugLine and returns 1, and the debug
 * output never changes that result. HasEinnahmenEinkuenfte decides whether an own-income record
 * holds an entry. DumpEinnahmenDritter writes all of a record's amounts, calculated ones included,
 * in four lines. The four own-income pointers come from ExchangeData, and the readers here check
 * each for null.
 */
#include "estbase/src/e99kind.h"

#include <initializer_list>
#include <utility>

// --- the record

EST99Kind::EST99Kind(PtBase* db) : ContractMap(new StFormularDimension(db), 0, 0) {
    Init();
    // Only the constructor that creates a new record sets the share, after Init. CalculateABFB
    // multiplies by m_ABFBAnzusetzenMit / 100, so 100 keeps the full allowance, while a share of 0
    // would make m_ABFBAutomatisch 0.
    m_ABFBAnzusetzenMit = 100.0;
}

EST99Kind::EST99Kind(StFormularDimension* record, int existing) : ContractMap(record, existing, 0) { Init(); }

EST99Kind::~EST99Kind() { Destroy(); }

// Zeroes only the four training-allowance results that ExchangeData does not exchange.
// m_ABFBAutomatisch is stored at Betrag index 5 and is left as loaded.
void EST99Kind::Init() {
    ContractMap::Init();
    m_HoechstbetragABFB = 0.0;
    m_AnrechnungsfreierBetragABFB = 0.0;
    m_AnzurechnendeEinkuenfteABFB = 0.0;
    m_ABFBVorAnteil = 0.0;
}

// The indices are the stored format: texts and dates start at 2.
int EST99Kind::ExchangeData(StDataExchange* x) {
    // Each kind keeps its own index run. UShort and Int share one run from 0 to 24, and Betrag
    // runs from 0 to 10. Moving or reusing an index maps stored values onto the wrong field. From
    // date index 18 on, each Bis comes before its Von, so the stored order differs from the order
    // of kKinderbetreuungZeiten.
    Members m(this, x);
    m.UShort("m_KindWohntBeiStpfl", 0, m_KindWohntBeiStpfl);
    m.UShort("m_KindschWPersErloschen", 1, m_KindschWPersErloschen);
    m.UShort("m_KindFreibetragAnderer", 2, m_KindFreibetragAnderer);
    m.UShort("m_KindFreibetragUebertragung", 3, m_KindFreibetragUebertragung);
    m.UShort("m_KindFreibetragAusland", 4, m_KindFreibetragAusland);
    m.UShort("m_KindFreibetragWeniger75vH", 5, m_KindFreibetragWeniger75vH);
    m.Int("m_AnsatzBeiAusland", 6, m_AnsatzBeiAusland);
    m.Int("m_LfdKinderNr", 7, m_LfdKinderNr);
    m.Int("m_FormularZeilenNr", 8, m_FormularZeilenNr);
    m.Int("m_AnsatzKinderFreibetrag", 9, m_AnsatzKinderFreibetrag);
    m.Int("m_KindschaftsVerhEhegatte", 10, m_KindschaftsVerhEhegatte);
    m.Int("m_KindschaftsVerhStpfl", 11, m_KindschaftsVerhStpfl);
    m.UShort("m_bKFBManuellAuto", 12, m_bKFBManuellAuto);
    m.UShort("m_bBerufsausbildung", 13, m_bBerufsausbildung);
    m.UShort("m_bAusbildungsunterbrechnung", 14, m_bAusbildungsunterbrechnung);
    m.UShort("m_bAusbildungsplatz", 15, m_bAusbildungsplatz);
    m.UShort("m_bFreiwilligesJahr", 16, m_bFreiwilligesJahr);
    m.UShort("m_bArbeitslos", 17, m_bArbeitslos);
    m.UShort("m_bBehindert", 18, m_bBehindert);
    m.UShort("m_bArbeitslos21Jahre", 19, m_bArbeitslos21Jahre);
    m.UShort("m_bBerufsausbildung27Jahre", 20, m_bBerufsausbildung27Jahre);
    m.Int("m_ZiviAnzahlMonate", 21, m_ZiviAnzahlMonate);
    m.UShort("m_bVerheiratet", 22, m_bVerheiratet);
    m.UShort("m_KndBetPauschbetrag", 23, m_KndBetPauschbetrag);
    m.UShort("m_bKeineUebernahmeEinkuenfteInABFB", 24, m_bKeineUebernahmeEinkuenfteInABFB);
    m.Betrag("m_KindschWPersUnterhVerpfl", 0, m_KindschWPersUnterhVerpfl);
    m.Betrag("m_KindschWPersUnterhGeleistet", 1, m_KindschWPersUnterhGeleistet);
    m.Betrag("m_EmpfUnterhaltsLeistung", 2, m_EmpfUnterhaltsLeistung);
    m.Betrag("m_AusgezahltesKindergeld", 3, m_AusgezahltesKindergeld);
    m.Betrag("m_KFBManuell", 4, m_KFBManuell);
    m.Betrag("m_ABFBAutomatisch", 5, m_ABFBAutomatisch);
    m.Betrag("m_ABFBManuell", 6, m_ABFBManuell);
    m.Betrag("m_KndBetStFreiAGErsatz", 7, m_KndBetStFreiAGErsatz);
    m.Betrag("m_KndBetAufwendungenBeruecksichtigt", 8, m_KndBetAufwendungenBeruecksichtigt);
    m.Betrag("m_KndBetAufwendungen", 9, m_KndBetAufwendungen);
    m.Betrag("m_KndBetPauschBetragHoehe", 10, m_KndBetPauschBetragHoehe);
    m.Prozent("m_ABFBAnzusetzenMit", 0, m_ABFBAnzusetzenMit);
    m.Text("m_KindWohntBeiSonstigerPers", 2, m_KindWohntBeiSonstigerPers);
    m.Text("m_KindschWPersAdresse", 3, m_KindschWPersAdresse);
    m.Text("m_Notiz", 4, m_Notiz);
    m.Text("m_Staat", 5, m_Staat);
    m.Text("m_AbwFamName", 6, m_AbwFamName);
    m.Text("m_Vorname", 7, m_Vorname);
    m.Text("m_Inland", 8, m_Inland);
    m.Text("m_ZiviDauer", 9, m_ZiviDauer);
    m.Text("m_AuswaertigAnschriftKind", 10, m_AuswaertigAnschriftKind);
    m.Text("m_ABFBNotiz", 11, m_ABFBNotiz);
    m.Text("m_KndBetAufwendungenArt", 12, m_KndBetAufwendungenArt);
    m.Text("m_KndBetNameAnschriftKind", 13, m_KndBetNameAnschriftKind);
    m.Text("m_ZiviDauer2", 14, m_ZiviDauer2);
    m.Text("m_KindschWPersArt", 15, m_KindschWPersArt);
    m.Date("m_Weiterbildung1Bis", 2, m_Weiterbildung1Bis);
    m.Date("m_Weiterbildung1Von", 3, m_Weiterbildung1Von);
    m.Date("m_Geburtstag", 4, m_Geburtstag);
    m.Date("m_KindschWPersErloschenAm", 5, m_KindschWPersErloschenAm);
    m.Date("m_KindschWPersVon", 6, m_KindschWPersVon);
    m.Date("m_KindschWPersBis", 7, m_KindschWPersBis);
    m.Date("m_InlandVon", 8, m_InlandVon);
    m.Date("m_InlandBis", 9, m_InlandBis);
    m.Date("m_AuslandVon", 10, m_AuslandVon);
    m.Date("m_AuslandBis", 11, m_AuslandBis);
    m.Date("m_KindFreibetragAuslandVon", 12, m_KindFreibetragAuslandVon);
    m.Date("m_KindFreibetragAuslandBis", 13, m_KindFreibetragAuslandBis);
    m.Date("m_AuswaertigVon", 14, m_AuswaertigVon);
    m.Date("m_AuswaertigBis", 15, m_AuswaertigBis);
    m.Date("m_AufwandBAVon", 16, m_AufwandBAVon);
    m.Date("m_AufwandBABis", 17, m_AufwandBABis);
    m.Date("m_KndBetDienstleistungenBis", 18, m_KndBetDienstleistungenBis);
    m.Date("m_KndBetDienstleistungenVon", 19, m_KndBetDienstleistungenVon);
    m.Date("m_KndBetZumHaushaltBis", 20, m_KndBetZumHaushaltBis);
    m.Date("m_KndBetZumHaushaltVon", 21, m_KndBetZumHaushaltVon);
    m.Date("m_KndBetEhegatteKrankBis", 22, m_KndBetEhegatteKrankBis);
    m.Date("m_KndBetEhegatteKrankVon", 23, m_KndBetEhegatteKrankVon);
    m.Date("m_KndBetEhegatteBehindertBis", 24, m_KndBetEhegatteBehindertBis);
    m.Date("m_KndBetEhegatteBehindertVon", 25, m_KndBetEhegatteBehindertVon);
    m.Date("m_KndBetEhegatteErwerbstaetigBis", 26, m_KndBetEhegatteErwerbstaetigBis);
    m.Date("m_KndBetEhegatteErwerbstaetigVon", 27, m_KndBetEhegatteErwerbstaetigVon);
    m.Date("m_KndBetKrankBis", 28, m_KndBetKrankBis);
    m.Date("m_KndBetKrankVon", 29, m_KndBetKrankVon);
    m.Date("m_KndBetBehindertBis", 30, m_KndBetBehindertBis);
    m.Date("m_KndBetBehindertVon", 31, m_KndBetBehindertVon);
    m.Date("m_KndBetErwerbstaetigBis", 32, m_KndBetErwerbstaetigBis);
    m.Date("m_KndBetErwerbstaetigVon", 33, m_KndBetErwerbstaetigVon);
    m.Date("m_KndBetGemeinsamerHaushBis", 34, m_KndBetGemeinsamerHaushBis);
    m.Date("m_KndBetGemeinsamerHaushVon", 35, m_KndBetGemeinsamerHaushVon);
    // Four own-income records hang off the child: an inner and outer pair for own income, and an
    // inner and outer pair for the training allowance. CalculateABFB subtracts income only when
    // both training records are set.
    m.Pointer("m_pobjEST99EinnahmenDritterAusserhZeitraum", 0, m_pobjEST99EinnahmenDritterAusserhZeitraum,
              "EST99EinnahmenDritter");
    m.Pointer("m_pobjEST99EinnahmenDritterInnerhZeitraum", 1, m_pobjEST99EinnahmenDritterInnerhZeitraum,
              "EST99EinnahmenDritter");
    m.Pointer("m_pobjEST99EinnahmenABFBAusserhZeitraum", 2, m_pobjEST99EinnahmenABFBAusserhZeitraum,
              "EST99EinnahmenDritter");
    m.Pointer("m_pobjEST99EinnahmenABFBInnerhZeitraum", 3, m_pobjEST99EinnahmenABFBInnerhZeitraum,
              "EST99EinnahmenDritter");
    return m.Result();
}

// --- debug lines

TWinDebOut* KindDebugLine(const char* source, int line, const char* label) {
    // A level of 0 or below returns nullptr, and callers then write nothing. Otherwise the prefix
    // of source, number and label is written, and the caller appends its values and the closing
    // newline.
    TWinDebOut& out = GetCurrentTaskWindeb();
    if (out.GetLevel() <= 0) return nullptr;
    out << source << ", " << line << ": " << label;
    return &out;
}

StrmFmt KindDebugDate(const PtDate& date) { return StrmFmt(date, DATE_DDMMYYYY); }
StrmFmt KindDebugAmount(double value) { return StrmFmt(value, 1, 2); }

// --- section tests

bool EST99Kind::IsEntered(const PtDate& date) { return date != PtDate() && date != PtDate(1999, 0, 0); }

// Returns 1 only when all four transfer flags are 0. Any set flag gives 0, and
// KindHasUebertragungKinderfreibetrag then reports the section.
unsigned short EST99Kind::IsFreibetragUebertragenEmpty() {
    if (m_KindFreibetragWeniger75vH || m_KindFreibetragAusland || m_KindFreibetragUebertragung ||
        m_KindFreibetragAnderer)
        return 0;
    return 1;
}

// Empty when the child does not live with the taxpayer and no text names another person it lives
// with.
unsigned short EST99Kind::IsHFBEmpty() { return !m_KindWohntBeiStpfl && m_KindWohntBeiSonstigerPers.Len() == 0; }

// Empty only when all four hold: no address, both maintenance amounts exactly 0.0, and the ended
// flag clear.
unsigned short EST99Kind::IsVerhaeltnisEmpty() {
    return m_KindschWPersAdresse.Len() == 0 && m_KindschWPersUnterhGeleistet == 0.0 &&
           m_KindschWPersUnterhVerpfl == 0.0 && !m_KindschWPersErloschen;
}

unsigned short EST99Kind::KindHasHaushaltsfreibetrag() {
    if (IsHFBEmpty()) return 0;
    if (TWinDebOut* out = KindDebugLine(kE99KindSource, 1822, "HFB"))
        *out << m_KindWohntBeiStpfl << m_KindWohntBeiSonstigerPers << "\n";
    return 1;
}

unsigned short EST99Kind::KindHasKinderMitEinkuenften() {
    // Both records are tested before the results are combined, and a null pointer counts as no
    // income.
    const unsigned short inner = HasEinnahmenEinkuenfte(m_pobjEST99EinnahmenDritterInnerhZeitraum);
    const unsigned short outer = HasEinnahmenEinkuenfte(m_pobjEST99EinnahmenDritterAusserhZeitraum);
    return inner || outer;
}

// Not the complement of IsVerhaeltnisEmpty: the dates count here, the maintenance amounts
// do not; and the end date counts even when it holds only the bare year.
unsigned short EST99Kind::KindHasKindschaftsverhaeltnis() {
    // Only the two period dates go through IsEntered. The ended flag and the address each count on
    // their own, so a record holding only an address reports the relation.
    if (m_KindschWPersErloschenAm == PtDate() && !m_KindschWPersErloschen && m_KindschWPersAdresse.Len() == 0 &&
        !IsEntered(m_KindschWPersVon) && !IsEntered(m_KindschWPersBis))
        return 0;
    if (TWinDebOut* out = KindDebugLine(kE99KindSource, 1782, "KindVerh\xE4ltnis"))
        *out << KindDebugDate(m_KindschWPersErloschenAm) << m_KindschWPersErloschen
             << m_KindschWPersAdresse << KindDebugDate(m_KindschWPersVon)
             << KindDebugDate(m_KindschWPersBis) << "\n";
    return 1;
}

unsigned short EST99Kind::KindHasUebertragungKinderfreibetrag() {
    if (IsFreibetragUebertragenEmpty()) return 0;
    if (TWinDebOut* out = KindDebugLine(kE99KindSource, 1805, "\xDC" "bertragung KFB"))
        *out << m_KindFreibetragWeniger75vH << m_KindFreibetragAusland << m_KindFreibetragUebertragung
             << m_KindFreibetragAnderer << "\n";
    return 1;
}

// --- own-income records

unsigned short HasEinnahmenEinkuenfte(EST99EinnahmenDritter* record) {
    if (!record) return 0;
    // An amount counts when it is non-zero or its typed-in zero flag is set, so a typed 0 is an
    // entry here. The set differs from EST99EinnahmenDritter::HasEinkuenfte: this one adds
    // m_Werbungskosten, m_Kapitalertraege and the kind text, and it lacks m_Einkuenfte and
    // m_SummeOeffentlMittel. A record holding only m_SummeOeffentlMittel = 500 therefore gives 0
    // here but 1 there.
    auto entered = [record](double& amount) { return amount != 0 || record->GetGetippteNullFlag(&amount); };
    if (entered(record->m_BruttoAL) || entered(record->m_Werbungskosten) || entered(record->m_Ausbildungshilfe))
        return 1;
    if (record->m_AndereEinkArt.Len() != 0) return 1;
    // The order of these tests decides only which one returns first; the result is the same either
    // way.
    for (double* a : {&record->m_AndereEink, &record->m_RentenUndSonstigeBezuege, &record->m_Kapitalertraege,
                      &record->m_VersorgungsBezuege, &record->m_AndereBezuege})
        if (entered(*a)) return 1;
    return 0;
}

namespace {

// One line of the dump: the first label starts the line, every value follows its label.
void DumpLine(int line, std::initializer_list<std::pair<const char*, double>> items) {
    // items must hold at least one pair, because first is dereferenced unchecked; every call below
    // passes four or five. The first label is passed to KindDebugLine, so it follows the prefix
    // directly.
    const auto* first = items.begin();
    TWinDebOut* out = KindDebugLine(kE99KindSource, line, first->first);
    // With debugging off, nothing of the line is written, and each DumpLine call checks the level
    // again for itself.
    if (!out) return;
    *out << KindDebugAmount(first->second);
    for (const auto* it = first + 1; it != items.end(); ++it) *out << it->first << KindDebugAmount(it->second);
    *out << "\n";
}

}  // namespace

void DumpEinnahmenDritter(EST99EinnahmenDritter* record, char const* heading) {
    if (!record) return;
    // The heading, when given, takes a line of its own before the amounts; a null heading writes
    // only the four value lines.
    if (heading)
        if (TWinDebOut* out = KindDebugLine(kE99KindSource, 229, heading)) *out << "\n";
    const EST99EinnahmenDritter& r = *record;
    DumpLine(234, {{"m_BruttoAL: ", r.m_BruttoAL},
                   {" m_VersorgungsBezuege: ", r.m_VersorgungsBezuege},
                   {" m_Werbungskosten: ", r.m_Werbungskosten},
                   {" m_Einkuenfte: ", r.m_Einkuenfte}});
    DumpLine(238, {{" m_AndereEinkArt: ", static_cast<double>(r.m_AndereEinkArt)},
                   {" m_AndereEink: ", r.m_AndereEink},
                   {" m_RentenUndSonstigeBezuege: ", r.m_RentenUndSonstigeBezuege},
                   {" m_AndereEinkWKO: ", r.m_AndereEinkWKO}});
    // The last entry here and the whole next line are the calculated fields that are never stored.
    // The dump therefore shows what the last own-income calculation wrote, or 0 after Init.
    DumpLine(244, {{" m_SummeEinkuenfte: ", r.m_SummeEinkuenfte},
                   {" m_Ausbildungshilfe: ", r.m_Ausbildungshilfe},
                   {" m_SummeOeffentlMittel: ", r.m_SummeOeffentlMittel},
                   {" m_AndereBezuege: ", r.m_AndereBezuege},
                   {" m_Versorgungsfreibetrag: ", r.m_Versorgungsfreibetrag}});
    DumpLine(248, {{" m_WKO2: ", r.m_WKO2},
                   {" m_WKOEinkBez2: ", r.m_WKOEinkBez2},
                   {" m_UnkostenPauschale: ", r.m_UnkostenPauschale},
                   {" m_UnkostenPauschale2: ", r.m_UnkostenPauschale2}});
}
