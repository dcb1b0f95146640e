#include "forms/property/EST99V.h"

#include "forms/property/PropertyHelpers.h"

#include <vector>

namespace {

// Only the constructor for a new record sets this year; a loaded form keeps the year it stored.
constexpr int kNeuesFormularJahr = 1999;

// Line numbers the expense total treats apart.
enum Zeile { ZeileUebergangen = 0, Zeile3 = 3, Zeile82b = 4, Zeile15 = 15, Zeile16 = 16 };

}  // namespace

// The second argument tells a freshly created record (0) from an existing one (1).
EST99V::EST99V(PtBase* db) : ContractMap(new StFormular(db), 0) {
    Init();
    m_Jahr = kNeuesFormularJahr;
}

EST99V::EST99V(StFormular* record) : ContractMap(record, 1) { Init(); }

EST99V::~EST99V() { Destroy(); }

int EST99V::ExchangeData(StDataExchange* x) {
    // Each name is paired with an index. Indices are numbered separately for amounts, percentages,
    // texts, pointers and sets, while the ushort and int fields share one numbering from 0 to 10.
    Members m(this, x);
    m.UShort("m_Bescheinigung7k", 0, m_Bescheinigung7k);
    m.UShort("m_OefftlicheMittel7ck", 1, m_OefftlicheMittel7ck);
    m.UShort("m_AbsetzungLinear", 2, m_AbsetzungLinear);
    m.UShort("m_AbsetzungDegressiv", 3, m_AbsetzungDegressiv);
    m.UShort("m_WKoAufteilungJaNein", 4, m_WKoAufteilungJaNein);
    m.Int("m_ObjektNummer", 5, m_ObjektNummer);
    m.Int("m_Jahr", 6, m_Jahr);
    m.Int("m_nWohnflaeche", 7, m_nWohnflaeche);
    m.Int("m_nNrExcel", 8, m_nNrExcel);
    m.UShort("m_bEinzelwerte", 9, m_bEinzelwerte);
    m.UShort("m_bVSpalte2Manuell", 10, m_bVSpalte2Manuell);
    m.Betrag("m_KorrekturAuslVerlusteEhegatte", 0, m_KorrekturAuslVerlusteEhegatte);
    m.Betrag("m_KorrekturAuslVerlusteStpfl", 1, m_KorrekturAuslVerlusteStpfl);
    m.Betrag("m_SummeUeberschuss", 2, m_SummeUeberschuss);
    m.Betrag("m_SummeWerbungskosten", 3, m_SummeWerbungskosten);
    m.Betrag("m_SummeAller_V_Eheg", 4, m_SummeAller_V_Eheg);
    m.Betrag("m_SummeAller_V_Stpfl", 5, m_SummeAller_V_Stpfl);
    m.Betrag("m_SummeZurechnung_Eheg", 6, m_SummeZurechnung_Eheg);
    m.Betrag("m_SummeZurechnung_Stpfl", 7, m_SummeZurechnung_Stpfl);
    m.Betrag("m_AnteilWKoAbziehbar", 8, m_AnteilWKoAbziehbar);
    m.Betrag("m_AufwandAusVj4", 9, m_AufwandAusVj4);
    m.Betrag("m_AufwandAusVj3", 10, m_AufwandAusVj3);
    m.Betrag("m_AufwandAusVj2", 11, m_AufwandAusVj2);
    m.Betrag("m_AufwandAusVj1", 12, m_AufwandAusVj1);
    m.Betrag("m_AufwandAbziehbar", 13, m_AufwandAbziehbar);
    m.Betrag("m_GesamtAufwand", 14, m_GesamtAufwand);
    m.Betrag("m_WKoAbzugsfaehigDirekt", 15, m_WKoAbzugsfaehigDirekt);
    m.Prozent("m_AbsetzungvH", 0, m_AbsetzungvH);
    m.Prozent("m_AnteilStpflEhegatte", 1, m_AnteilStpflEhegatte);
    m.Text("m_AnteilGrundstuecksgemeinschaft3", 0, m_AnteilGrundstuecksgemeinschaft3);
    m.Text("m_AnteilGrundstuecksgemeinschaft2", 1, m_AnteilGrundstuecksgemeinschaft2);
    m.Text("m_AnteilGrundstuecksgemeinschaft1", 2, m_AnteilGrundstuecksgemeinschaft1);
    m.Text("m_AnteilImmobilienfond", 3, m_AnteilImmobilienfond);
    m.Text("m_AnteilBauherrengemeinschaft", 4, m_AnteilBauherrengemeinschaft);
    m.Text("m_NameDesObjekts", 5, m_NameDesObjekts);
    m.Text("m_NameVorname", 6, m_NameVorname);
    m.Text("m_AnteilVerlustZuw", 7, m_AnteilVerlustZuw);
    m.Pointer("m_pobjEST99VAnteilEinkuenfte_Ehegatte", 0, m_pobjEST99VAnteilEinkuenfte_Ehegatte,
              "EST99VAnteilEinkuenfte");
    m.Pointer("m_pobjEST99VAnteilEinkuenfte_Stpfl", 1, m_pobjEST99VAnteilEinkuenfte_Stpfl, "EST99VAnteilEinkuenfte");
    m.Pointer("m_pobjEST99VBebauteGrundstuecke", 2, m_pobjEST99VBebauteGrundstuecke, "EST99VBebauteGrundstuecke");
    m.Set("m_objSetEST99VWerbungskosten", 0, m_objSetEST99VWerbungskosten, "EST99VWerbungskostenSet");
    return m.Result();
}

void EST99V::Init() {
    ContractMap::Init();
    EST99VWerbungskostenSet& lines = m_objSetEST99VWerbungskosten;
    EST99VWerbungskosten* line = nullptr;
    for (long i = 0; TakeElement(lines, line, i, SeekAbsolute) == 0; ++i) {
        if (!line) continue;
        if (line->m_ZeilenID != Zeile3) {
            lines.baseUnget(line);
            continue;
        }
        // Line 3 is split by the form's percentage since 1999; an older direct allocation
        // goes once.
        if (line->m_ZuordnungDirekt != 0) {
            line->m_ZuordnungDirekt = 0;
            // This takes the percentage the form holds once ContractMap::Init has run.
            line->m_ErmitteltVerhaeltnismaessig = m_AnteilWKoAbziehbar;
            line->Store(1, 0);
            // The totals are recomputed with the changed line before the form itself is stored.
            bBERESTV(0);
            Store(1, 0);
        }
        lines.baseUnget(line);
        break;
    }
}

// --- sums

void EST99V::BerechneZeile(EST99VWerbungskosten& line) {
    line.Berechnen(m_AnteilWKoAbziehbar, m_AufwandAbziehbar, m_AufwandAusVj1, m_AufwandAusVj2, m_AufwandAusVj3,
                   m_AufwandAusVj4, 0);
}

double EST99V::BERSummeWerbungskosten() {
    bool complete = true;
    // The completeness flag is dropped, so a broken walk simply yields 0.
    return SummeWerbungskosten(complete);
}

double EST99V::SummeWerbungskosten(bool& complete) {
    complete = true;
    double total = 0.0;
    EST99VWerbungskostenSet& lines = m_objSetEST99VWerbungskosten;
    const long n = lines.GetNum();
    // An empty set gives 0, and complete stays true.
    if (n <= 0) return 0.0;
    // Lines 15 and 16 are held back and go in as a pair after the walk.
    EST99VWerbungskosten* line15 = nullptr;
    EST99VWerbungskosten* line16 = nullptr;
    std::vector<EST99VWerbungskosten*> remembered;
    // Held lines are remembered before the end of the loop body hands them back with baseUnget.
    // Each one is forgotten at the end, even when only one of the pair was found.
    auto hold = [&](EST99VWerbungskosten*& slot, EST99VWerbungskosten* line) {
        line->Remember();
        remembered.push_back(line);
        slot = line;
    };
    for (long i = 0; i < n; ++i) {
        EST99VWerbungskosten* line = nullptr;
        if (TakeElement(lines, line, i, SeekAbsolute) != 0) {
            // A failed read discards the partial total, so callers never get a sum that leaves out
            // some lines.
            total = 0.0;
            complete = false;
            break;
        }
        if (!line) continue;
        switch (line->m_ZeilenID) {
        case ZeileUebergangen: break;
        case Zeile15: hold(line15, line); break;
        case Zeile16: hold(line16, line); break;
        case Zeile82b:
            bBERESTVWKoKreuzAfAWerte82b(line, m_GesamtAufwand, m_AufwandAbziehbar, m_AufwandAusVj1, m_AufwandAusVj2,
                                        m_AufwandAusVj3, m_AufwandAusVj4);
            [[fallthrough]];
        default:
            BerechneZeile(*line);
            total += line->m_Werbungskosten;
            break;
        }
        lines.baseUnget(line);
    }
    // A 15 without a 16, or a 16 without a 15, adds nothing.
    if (line15 && line16) {
        BerechneZeile(*line15);
        BerechneZeile(*line16);
        if (line16->IsEmpty() == 0) {
            // An empty 15 takes over 16's amounts, allocation and percentage, and then adds them
            // through its own recomputed value.
            if (line15->IsEmpty()) {
                line15->m_GesamtBetrag = line16->m_GesamtBetrag;
                line15->m_NichtAbziehbarerBetrag = line16->m_NichtAbziehbarerBetrag;
                line15->m_Werbungskosten = line16->m_Werbungskosten;
                line15->m_ErmitteltVerhaeltnismaessig = line16->m_ErmitteltVerhaeltnismaessig;
                line15->m_ZuordnungDirekt = line16->m_ZuordnungDirekt;
            }
            BerechneZeile(*line15);
        }
        // Example: if 15 holds no asset and 16 has 300, only 15's value is added; once 15 holds an
        // asset, 16's 300 is added as well.
        if (line15->m_objSetEST99Wirtschaftsgut.GetNum() != 0) total += line16->m_Werbungskosten;
        total += line15->m_Werbungskosten;
    }
    for (EST99VWerbungskosten* line : remembered) line->Forget();
    return total;
}

unsigned short EST99V::bBERESTV(unsigned short) {
    bool complete = true;
    const double werbungskosten = SummeWerbungskosten(complete);
    // A total without some of the lines would overstate the surplus.
    if (!complete) return 0;
    // The expense total is stored before the surplus, because BERSummeUeberschuss reads this
    // member.
    m_SummeWerbungskosten = werbungskosten;
    // The receipts as stored: their own calculation does not run here.
    m_SummeUeberschuss = BERSummeUeberschuss();
    // Example: with a surplus of 1000 and a share of 40, the taxpayer gets RoundUp(400), and the
    // spouse gets 1000 minus that amount, so the two shares always add up to the surplus.
    m_SummeZurechnung_Stpfl = BERSummeZurechnung_Stpfl();
    m_SummeZurechnung_Eheg = BERSummeZurechnung_Ehegatte();
    // The member fields are reset here; the free BERSummeAller_V computes such sums from a set
    // instead.
    m_SummeAller_V_Stpfl = 0.0;
    m_SummeAller_V_Eheg = 0.0;
    return 1;
}

double EST99V::BERSummeEinnahmen() {
    if (!m_pobjEST99VBebauteGrundstuecke) return 0.0;
    // Unlike BERSummeUeberschuss, this first recomputes and writes the receipts object's four
    // sums.
    m_pobjEST99VBebauteGrundstuecke->Berechnen(0);
    return m_pobjEST99VBebauteGrundstuecke->m_SummeEinnahmen;
}

double EST99V::BERSummeUeberschuss() const {
    // Without a receipts object the surplus is 0, even when there are expenses.
    return m_pobjEST99VBebauteGrundstuecke ? m_pobjEST99VBebauteGrundstuecke->m_SummeEinnahmen - m_SummeWerbungskosten
                                           : 0.0;
}

// This reads the stored surplus, so it is valid only after m_SummeUeberschuss has been set.
double EST99V::BERSummeZurechnung_Stpfl() const { return RoundUp(m_SummeUeberschuss * m_AnteilStpflEhegatte / 100.0); }

// This is computed as the remainder after the taxpayer's rounded share, so the two parts always
// match the surplus.
double EST99V::BERSummeZurechnung_Ehegatte() const { return m_SummeUeberschuss - m_SummeZurechnung_Stpfl; }

// The member version always answers 0 for both persons.
void EST99V::BERSummeAller_V(double& stpfl, double& eheg) {
    stpfl = 0.0;
    eheg = 0.0;
}

double BERSummeAller_V(EST99V* form, EST99VSet* set, double& stpfl, double& eheg) {
    // The outputs are zeroed first, so a null form or set leaves them at 0.
    stpfl = 0.0;
    eheg = 0.0;
    double result = 0.0;
    if (!form || !set) return 0.0;
    const long n = set->GetNum();
    for (long i = 0; i < n; ++i) {
        EST99V* other = nullptr;
        if (TakeElement(*set, other, i, SeekAbsolute) != 0) {
            // A failed read throws away everything gathered so far and answers 0.
            stpfl = 0.0;
            eheg = 0.0;
            return 0.0;
        }
        if (!other) continue;
        // The form at position 0 is not counted.
        if (i >= 1 && other->m_Jahr == form->m_Jahr) {
            result += other->m_SummeUeberschuss;
            stpfl += other->m_SummeZurechnung_Stpfl;
            eheg += other->m_SummeZurechnung_Eheg;
        }
        set->baseUnget(other);
    }
    return result;
}
