/*
 * Maps the main form ESt 1 A onto a form record and adds the few computations the form needs.
 * ExchangeData binds the flags, amounts, rates, dates and text, then pointer slots 0 to 10, the
 * embedded split-loan record at slot 11 and four sets. AfterLoad is private and is reached by the
 * AfterEveryLoad base, which is a friend. SumAGB walks the set of other extraordinary burdens for
 * the two getters, and GetKBPBCount counts the disability slots that hold a record.
 */
#include "forms/main/EST991A.h"

EST991A::EST991A(PtBase* db) : AfterEveryLoad(new StFormular(db), 0) { Init(); }

EST991A::EST991A(StFormular* record) : AfterEveryLoad(record, 1) { Init(); }

EST991A::~EST991A() { Destroy(); }

void EST991A::AfterLoad() {
    // The form's own older amount is the source and the embedded record is the target; this method
    // does not clear the older field.
    m_GetrDarlehenNachFoerderGebG.TakeOverSum(m_DarlehenNachFoerderGebG, 0);
}

int EST991A::ExchangeData(StDataExchange* x) {
    // Names for the six disability pointers, where index i names the slot 5 + i bound below.
    static const char* const kBehindertenPB[kBehindertenPBSlots] = {
        "m_pobjEST99BehindertenPB[0]", "m_pobjEST99BehindertenPB[1]", "m_pobjEST99BehindertenPB[2]",
        "m_pobjEST99BehindertenPB[3]", "m_pobjEST99BehindertenPB[4]", "m_pobjEST99BehindertenPB[5]"};
    Members m(this, x);
    m.UShort("m_bBankWieVorjahr", 0, m_bBankWieVorjahr);
    m.UShort("m_bNoBankVerbindung", 1, m_bNoBankVerbindung);
    m.UShort("m_HaushaltsFB", 2, m_HaushaltsFB);
    m.UShort("m_EStErstattung", 3, m_EStErstattung);
    m.UShort("m_ErklaerungVerbleibVerlustabzug", 4, m_ErklaerungVerbleibVerlustabzug);
    m.UShort("m_AntragFestsetzungSparzulage", 5, m_AntragFestsetzungSparzulage);
    m.UShort("m_ESTErklaerung", 6, m_ESTErklaerung);
    m.UShort("m_BehindNachweisLiegtVor", 7, m_BehindNachweisLiegtVor);
    m.UShort("m_BehindNachweisBeigefuegt", 8, m_BehindNachweisBeigefuegt);
    m.UShort("m_AnteilHausBeschAGB", 9, m_AnteilHausBeschAGB);
    m.UShort("m_AufteilungABFBBehindertenPB", 10, m_AufteilungABFBBehindertenPB);
    m.UShort("m_KinderZuordnVater", 11, m_KinderZuordnVater);
    m.UShort("m_KinderZuordnMutter", 12, m_KinderZuordnMutter);
    m.UShort("m_BescheinigungEU_EWRBeamte", 13, m_BescheinigungEU_EWRBeamte);
    m.UShort("m_BescheinigungAussereu_EWR", 14, m_BescheinigungAussereu_EWR);
    m.UShort("m_BescheinigungEU_EWR", 15, m_BescheinigungEU_EWR);
    m.UShort("m_StBegFamilie", 16, m_StBegFamilie);
    m.UShort("m_bDoNotInitAntAussergew", 17, m_bDoNotInitAntAussergew);
    m.UShort("m_bErmAusserordentlich", 18, m_bErmAusserordentlich);
    m.Betrag("m_ErbschaftBetrag", 0, m_ErbschaftBetrag);
    m.Betrag("m_AkkumulationRuecklEheg", 1, m_AkkumulationRuecklEheg);
    m.Betrag("m_AkkumulationRuecklStpfl", 2, m_AkkumulationRuecklStpfl);
    m.Betrag("m_NichtAusgeglichenerVerlust93", 3, m_NichtAusgeglichenerVerlust93);
    m.Betrag("m_NichtAusgeglichenerVerlust92", 4, m_NichtAusgeglichenerVerlust92);
    m.Betrag("m_SumFrei", 5, m_SumFrei);
    m.Betrag("m_AuslEinkuenfte", 6, m_AuslEinkuenfte);
    m.Betrag("m_DarlehenNachFoerderGebG", 7, m_DarlehenNachFoerderGebG);
    m.Prozent("m_ErbschaftProz", 0, m_ErbschaftProz);
    m.Prozent("m_AnteilHausBeschAGBvH", 1, m_AnteilHausBeschAGBvH);
    m.Prozent("m_AnteilAussergewStpfl", 2, m_AnteilAussergewStpfl);
    m.Date("m_InlandBis", 0, m_InlandBis);
    m.Date("m_InlandVon", 1, m_InlandVon);
    m.Text("m_bisherigesFA", 0, m_bisherigesFA);
    m.Pointer("m_pobjEST99Steuerpflichtiger", 0, m_pobjEST99Steuerpflichtiger, "EST99Steuerpflichtiger");
    m.Pointer("m_pobjEST99Ehegatte", 1, m_pobjEST99Ehegatte, "EST99Ehegatte");
    m.Pointer("m_pobjEST99BeschrAbzSA", 2, m_pobjEST99BeschrAbzSA, "EST99BeschrAbzSA");
    m.Pointer("m_pobjEST99UnBeschrAbzSA", 3, m_pobjEST99UnBeschrAbzSA, "EST99UnBeschrAbzSA");
    m.Pointer("m_pobjEST99HaushaltPflege", 4, m_pobjEST99HaushaltPflege, "EST99HaushaltPflege");
    // i from 0 to 5 fills pointer slots 5 to 10. The name table and the embedded slot 11 both
    // assume six slots, so with seven, i = 6 would reach slot 11.
    for (int i = 0; i < kBehindertenPBSlots; ++i)
        m.Pointer(kBehindertenPB[i], 5 + i, m_pobjEST99BehindertenPB[i], "EST99BehindertenPB");
    m.Embedded("m_GetrDarlehenNachFoerderGebG", 11, m_GetrDarlehenNachFoerderGebG, "EST99GetrennteVeranlDaten");
    m.Set("m_objSetEST99Ausbildungsfreibetrag", 0, m_objSetEST99Ausbildungsfreibetrag,
          "EST99AusbildungsfreibetragSet");
    m.Set("m_objSetEST99Kinderbetreuung", 1, m_objSetEST99Kinderbetreuung, "EST99KinderbetreuungSet");
    m.Set("m_objSetEST99AndereAussergBel", 2, m_objSetEST99AndereAussergBel, "EST99AndereAussergBelSet");
    m.Set("m_objSetEST99UnterhBeduerftPers", 3, m_objSetEST99UnterhBeduerftPers, "EST99UnterhBeduerftPersSet");
    return m.Result();
}

// Adds one double field, chosen by pointer to member, over every row of the burden set, visiting
// the rows by absolute position and releasing each one after reading it.
int EST991A::SumAGB(double EST99AndereAussergBel::*amount, double& sum) {
    // The total builds up in a local, so a failed walk never leaves a partial sum in the caller's
    // variable; with no rows, sum becomes 0.0 and 0 comes back.
    double s = 0.0;
    const long n = m_objSetEST99AndereAussergBel.GetNum();
    for (long i = 0; i < n; ++i) {
        FormularDimensionMapBase* element = nullptr;
        int r = m_objSetEST99AndereAussergBel.baseGet(element, i, SeekAbsolute);
        if (r < 0) return r;
        // An element that is not an EST99AndereAussergBel adds nothing but is still released. Rows
        // of 1200 and 300 give 1500.
        if (auto* row = dynamic_cast<EST99AndereAussergBel*>(element)) s += row->*amount;
        // Each row taken by baseGet is given back before the next position is read.
        r = m_objSetEST99AndereAussergBel.baseUnget(element);
        if (r < 0) return r;
    }
    sum = s;
    return 0;
}

// The pointer to member picks the column that is summed; GetAGBErstattet does the same for
// refunds.
int EST991A::GetAGBAufwandImKj(double& sum) { return SumAGB(&EST99AndereAussergBel::m_AufwandImKj, sum); }

int EST991A::GetAGBErstattet(double& sum) { return SumAGB(&EST99AndereAussergBel::m_Erstattet, sum); }

int EST991A::GetKBPBCount() {
    int n = 0;
    // Empty slots hold null, so records in slots 0 and 3 only give 2.
    for (EST99BehindertenPB* slot : m_pobjEST99BehindertenPB)
        if (slot) ++n;
    return n;
}

int EST991A::CreateKBPBOverflowObject(CNPtObject*&) { return -1; }
