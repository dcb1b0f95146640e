/*
 * Binds one burden row, with the refunded amount in slot 0, the expense of the year in slot 1 and
 * the kind of burden as text; the main form reads the two amounts through its sum getters.
 */
#include "forms/main/EST99AndereAussergBel.h"

EST99AndereAussergBel::EST99AndereAussergBel(PtBase* db) : ContractMap(new StFormularDimension(db), 0, 0) {
    Init();
}

EST99AndereAussergBel::EST99AndereAussergBel(StFormularDimension* record, int existing)
    : ContractMap(record, existing, 0) {
    Init();
}

EST99AndereAussergBel::~EST99AndereAussergBel() { Destroy(); }

int EST99AndereAussergBel::ExchangeData(StDataExchange* x) {
    Members m(this, x);
    m.Betrag("m_Erstattet", 0, m_Erstattet);
    m.Betrag("m_AufwandImKj", 1, m_AufwandImKj);
    m.Text("m_ArtderBelastung", 0, m_ArtderBelastung);
    return m.Result();
}
