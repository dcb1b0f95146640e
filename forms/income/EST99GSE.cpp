/*
 * Binds the two sections of Anlage GSE to their records and judges the form empty through them.
 */
#include "forms/income/EST99GSE.h"

EST99GSE::EST99GSE(PtBase* db) : ContractMap(new StFormular(db), 0) { Init(); }

EST99GSE::EST99GSE(StFormular* record) : ContractMap(record, 1) { Init(); }

EST99GSE::~EST99GSE() { Destroy(); }

int EST99GSE::ExchangeData(StDataExchange* x) {
    Members m(this, x);
    m.Pointer("m_pobjEST99GSESelbstArbeit", 0, m_pobjEST99GSESelbstArbeit, "EST99GSESelbstArbeit");
    m.Pointer("m_pobjEST99GSEGewerbe", 1, m_pobjEST99GSEGewerbe, "EST99GSEGewerbe");
    return m.Result();
}

// The business section is asked first; if it is absent or empty, the self-employment section
// decides, and both absent gives 1.
int EST99GSE::IsEmpty() {
    if (m_pobjEST99GSEGewerbe && m_pobjEST99GSEGewerbe->IsEmpty() == 0) return 0;
    if (!m_pobjEST99GSESelbstArbeit) return 1;
    return m_pobjEST99GSESelbstArbeit->IsEmpty() != 0 ? 1 : 0;
}
