/*
 * Maps Anlage KSO onto a form record: two integer members, two texts and five sub-records, which
 * are four pensions and the general part, attached at pointer indices 0 to 4.
 */
#include "forms/income/EST99KSO.h"

EST99KSO::EST99KSO(PtBase* db) : ContractMap(new StFormular(db), 0) { Init(); }

EST99KSO::EST99KSO(StFormular* record) : ContractMap(record, 1) { Init(); }

EST99KSO::~EST99KSO() { Destroy(); }

int EST99KSO::ExchangeData(StDataExchange* x) {
    Members m(this, x);
    m.Int("m_nNummer", 0, m_nNummer);
    m.UShort("m_bVA", 1, m_bVA);
    m.Text("m_RentenAus", 0, m_RentenAus);
    m.Text("m_NameVorname", 1, m_NameVorname);
    // Pointer order runs spouse's second pension, spouse, taxpayer's second, taxpayer, general
    // part.
    m.Pointer("m_pobjEST99KSORenten_Ehegatte2", 0, m_pobjEST99KSORenten_Ehegatte2, "EST99KSORenten");
    m.Pointer("m_pobjEST99KSORenten_Ehegatte", 1, m_pobjEST99KSORenten_Ehegatte, "EST99KSORenten");
    m.Pointer("m_pobjEST99KSORenten_Stpfl2", 2, m_pobjEST99KSORenten_Stpfl2, "EST99KSORenten");
    m.Pointer("m_pobjEST99KSORenten_Stpfl", 3, m_pobjEST99KSORenten_Stpfl, "EST99KSORenten");
    m.Pointer("m_pobjEST99KSOAllgemein", 4, m_pobjEST99KSOAllgemein, "EST99KSOAllgemein");
    return m.Result();
}
