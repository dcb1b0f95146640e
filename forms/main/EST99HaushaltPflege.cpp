/*
 * Maps the household-help, home and care record onto a form record and exchanges its counts,
 * flags, allowance amounts, texts and periods with storage. Nothing is computed here; the
 * automatic and manual allowances are both only stored.
 */
#include "forms/main/EST99HaushaltPflege.h"

// The db form builds a new record and passes 0 as second argument; the record form passes 1 for a
// record handed in.
EST99HaushaltPflege::EST99HaushaltPflege(PtBase* db) : ContractMap(new StFormularDimension(db), 0, 0) { Init(); }

EST99HaushaltPflege::EST99HaushaltPflege(StFormularDimension* record) : ContractMap(record, 1, 0) { Init(); }

EST99HaushaltPflege::~EST99HaushaltPflege() { Destroy(); }

int EST99HaushaltPflege::ExchangeData(StDataExchange* x) {
    Members m(this, x);
    // The two int fields take slots 0 and 1 and the seven flags go on from 2 to 8, one numbering
    // for both kinds.
    m.Int("m_PflegePBAndereAnzahl", 0, m_PflegePBAndereAnzahl);
    m.Int("m_HaushaltsHilfe", 1, m_HaushaltsHilfe);
    m.UShort("m_PflegePBHatVorgelegen", 2, m_PflegePBHatVorgelegen);
    m.UShort("m_PflegePBIstBeigefuegt", 3, m_PflegePBIstBeigefuegt);
    m.UShort("m_HeimunterbrMitPflege", 4, m_HeimunterbrMitPflege);
    m.UShort("m_HeimunterbrOhnePflege", 5, m_HeimunterbrOhnePflege);
    m.UShort("m_HaushaltsHilfeKreuz", 6, m_HaushaltsHilfeKreuz);
    m.UShort("m_HeimunterbrEhegatte", 7, m_HeimunterbrEhegatte);
    m.UShort("m_HeimunterbrStpfl", 8, m_HeimunterbrStpfl);
    m.Betrag("m_AutoBerFreibetragPflege", 0, m_AutoBerFreibetragPflege);
    m.Betrag("m_ManuellBerFreibetragPflege", 1, m_ManuellBerFreibetragPflege);
    m.Betrag("m_ManuellBerFreibetrag", 2, m_ManuellBerFreibetrag);
    m.Betrag("m_AutoBerFreibetrag", 3, m_AutoBerFreibetrag);
    m.Betrag("m_HeimHaushaltAufwendungen", 4, m_HeimHaushaltAufwendungen);
    m.Text("m_PflegePBAnderePflegekraefte", 0, m_PflegePBAnderePflegekraefte);
    m.Text("m_PflegePBFuerPerson", 1, m_PflegePBFuerPerson);
    m.Text("m_HaushaltshilfeAntragsgrund", 2, m_HaushaltshilfeAntragsgrund);
    m.Text("m_HeimunterbrArt", 3, m_HeimunterbrArt);
    m.Text("m_HeimunterbrAnschrift", 4, m_HeimunterbrAnschrift);
    // Each period is written end first, then start: m_HaushaltshilfeBis and Von take 0 and 1,
    // m_HeimunterbrPflegeBis and Von 2 and 3, m_HeimunterbrBis and Von 4 and 5.
    m.Date("m_HaushaltshilfeBis", 0, m_HaushaltshilfeBis);
    m.Date("m_HaushaltshilfeVon", 1, m_HaushaltshilfeVon);
    m.Date("m_HeimunterbrPflegeBis", 2, m_HeimunterbrPflegeBis);
    m.Date("m_HeimunterbrPflegeVon", 3, m_HeimunterbrPflegeVon);
    m.Date("m_HeimunterbrBis", 4, m_HeimunterbrBis);
    m.Date("m_HeimunterbrVon", 5, m_HeimunterbrVon);
    return m.Result();
}
