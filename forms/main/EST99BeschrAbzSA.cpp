/*
 * Maps the limited special expenses onto a form record and exchanges their flags, amounts, text,
 * two row sets and nine split values with storage. After each load the base calls AfterLoad, which
 * hands the nine older single amounts to their split values. IsEmpty then judges the record by
 * those splits and by four contribution amounts, not by the older amounts.
 */
#include "forms/main/EST99BeschrAbzSA.h"

// The db form builds a new record and passes 0 as second argument; the record form takes one
// handed in and passes 1.
EST99BeschrAbzSA::EST99BeschrAbzSA(PtBase* db) : AfterEveryLoad(new StFormularDimension(db), 0, 0) { Init(); }

EST99BeschrAbzSA::EST99BeschrAbzSA(StFormularDimension* record) : AfterEveryLoad(record, 1, 0) { Init(); }

EST99BeschrAbzSA::~EST99BeschrAbzSA() { Destroy(); }

// The nine pairs follow the sub-record order 0 to 8 of ExchangeData; a new split amount needs a
// line here and an entry in IsEmpty's list.
void EST99BeschrAbzSA::AfterLoad() {
    m_GetrFreiwilligeVersicherung.TakeOverSum(m_FreiwilligeVersicherung, 0);
    m_GetrKrankenVersicherungBezahlt.TakeOverSum(m_KrankenVersicherungBezahlt, 0);
    m_GetrUnfallVersicherungBezahlt.TakeOverSum(m_UnfallVersicherungBezahlt, 0);
    m_GetrLebensVersicherungBezahlt.TakeOverSum(m_LebensVersicherungBezahlt, 0);
    m_GetrHaftpflichtVersicherungBezahlt.TakeOverSum(m_HaftpflichtVersicherungBezahlt, 0);
    m_GetrKrankenVersicherErstattet.TakeOverSum(m_KrankenVersicherErstattet, 0);
    m_GetrUnfallVersicherungErstattet.TakeOverSum(m_UnfallVersicherungErstattet, 0);
    m_GetrLebensVersicherungErstattet.TakeOverSum(m_LebensVersicherungErstattet, 0);
    m_GetrHaftpflVersicherungErstattet.TakeOverSum(m_HaftpflVersicherungErstattet, 0);
}

// Flags, amounts and text each count their slots from 0, and sets and sub-records keep separate
// sequences, so the first set and the first split value both use slot 0.
int EST99BeschrAbzSA::ExchangeData(StDataExchange* x) {
    Members m(this, x);
    m.UShort("m_WoPBeantragtNein", 0, m_WoPBeantragtNein);
    m.UShort("m_WoPBeantragtJa", 1, m_WoPBeantragtJa);
    m.Betrag("m_ZusFreiwPflegeVersEhegatte", 0, m_ZusFreiwPflegeVersEhegatte);
    m.Betrag("m_ZusFreiwPflegeVersStpfl", 1, m_ZusFreiwPflegeVersStpfl);
    m.Betrag("m_BausparBetrag", 2, m_BausparBetrag);
    m.Betrag("m_ANAnteilSozialversEhegatte", 3, m_ANAnteilSozialversEhegatte);
    m.Betrag("m_ANAnteilSozialversStpfl", 4, m_ANAnteilSozialversStpfl);
    m.Betrag("m_HaftpflVersicherungErstattet", 5, m_HaftpflVersicherungErstattet);
    m.Betrag("m_HaftpflichtVersicherungBezahlt", 6, m_HaftpflichtVersicherungBezahlt);
    m.Betrag("m_LebensVersicherungErstattet", 7, m_LebensVersicherungErstattet);
    m.Betrag("m_LebensVersicherungBezahlt", 8, m_LebensVersicherungBezahlt);
    m.Betrag("m_UnfallVersicherungErstattet", 9, m_UnfallVersicherungErstattet);
    m.Betrag("m_KrankenVersicherErstattet", 10, m_KrankenVersicherErstattet);
    m.Betrag("m_KrankenVersicherungBezahlt", 11, m_KrankenVersicherungBezahlt);
    m.Betrag("m_FreiwilligeVersicherung", 12, m_FreiwilligeVersicherung);
    m.Betrag("m_UnfallVersicherungBezahlt", 13, m_UnfallVersicherungBezahlt);
    m.Text("m_BausparBezeichnung", 0, m_BausparBezeichnung);
    m.Set("m_objSetEST99Versicherung", 0, m_objSetEST99Versicherung, "EST99VersicherungSet");
    m.Set("m_objSetEST99Bausparkasse", 1, m_objSetEST99Bausparkasse, "EST99BausparkasseSet");
    // All nine split values are exchanged as the same class, named once here.
    const char* split = "EST99GetrennteVeranlDaten";
    m.Embedded("m_GetrFreiwilligeVersicherung", 0, m_GetrFreiwilligeVersicherung, split);
    m.Embedded("m_GetrKrankenVersicherungBezahlt", 1, m_GetrKrankenVersicherungBezahlt, split);
    m.Embedded("m_GetrUnfallVersicherungBezahlt", 2, m_GetrUnfallVersicherungBezahlt, split);
    m.Embedded("m_GetrLebensVersicherungBezahlt", 3, m_GetrLebensVersicherungBezahlt, split);
    m.Embedded("m_GetrHaftpflichtVersicherungBezahlt", 4, m_GetrHaftpflichtVersicherungBezahlt, split);
    m.Embedded("m_GetrKrankenVersicherErstattet", 5, m_GetrKrankenVersicherErstattet, split);
    m.Embedded("m_GetrUnfallVersicherungErstattet", 6, m_GetrUnfallVersicherungErstattet, split);
    m.Embedded("m_GetrLebensVersicherungErstattet", 7, m_GetrLebensVersicherungErstattet, split);
    m.Embedded("m_GetrHaftpflVersicherungErstattet", 8, m_GetrHaftpflVersicherungErstattet, split);
    return m.Result();
}

int EST99BeschrAbzSA::IsEmpty() {
    // Any non-empty split ends the test at once with 0; the older single amounts themselves are
    // not read here.
    for (EST99GetrennteVeranlDaten* split :
         {&m_GetrFreiwilligeVersicherung, &m_GetrKrankenVersicherungBezahlt, &m_GetrUnfallVersicherungBezahlt,
          &m_GetrLebensVersicherungBezahlt, &m_GetrHaftpflichtVersicherungBezahlt, &m_GetrKrankenVersicherErstattet,
          &m_GetrUnfallVersicherungErstattet, &m_GetrLebensVersicherungErstattet, &m_GetrHaftpflVersicherungErstattet})
        if (!split->IsEmpty()) return 0;
    // Compared with 0.0, so -0.0 counts as empty while a NaN fails the comparison and counts as
    // filled; m_ZusFreiwPflegeVersEhegatte at 120.0 gives 0.
    for (double amount : {m_ANAnteilSozialversStpfl, m_ZusFreiwPflegeVersStpfl, m_ZusFreiwPflegeVersEhegatte,
                          m_ANAnteilSozialversEhegatte})
        if (!(amount == 0.0)) return 0;
    // Reached only when all nine splits and all four amounts are empty; m_BausparBetrag, its text,
    // both flags and both row sets do not change the result.
    return 1;
}
