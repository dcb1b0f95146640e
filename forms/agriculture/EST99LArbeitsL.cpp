/*
 * Binds the members of the two work maps to their records. Both build on StFormularDimension, made
 * new in a database with second argument 0 or taken as an existing record with 1, and both pass 0
 * as the third argument. Each ExchangeData numbers its members per kind, starting from 0.
 */
#include "forms/agriculture/EST99LArbeitsL.h"

EST99LArbeitsLNichtVertraglich::EST99LArbeitsLNichtVertraglich(PtBase* db)
    : ContractMap(new StFormularDimension(db), 0, 0) {
    Init();
}

EST99LArbeitsLNichtVertraglich::EST99LArbeitsLNichtVertraglich(StFormularDimension* record)
    : ContractMap(record, 1, 0) {
    Init();
}

EST99LArbeitsLNichtVertraglich::~EST99LArbeitsLNichtVertraglich() { Destroy(); }

int EST99LArbeitsLNichtVertraglich::ExchangeData(StDataExchange* x) {
    Members m(this, x);
    m.Int("m_AnzahlMonate", 0, m_AnzahlMonate);
    m.UShort("m_Angehoeriger", 1, m_Angehoeriger);
    m.UShort("m_Betriebsinhaber", 2, m_Betriebsinhaber);
    // Percentages have their own numbering, so m_DavonvH at 0 does not clash with the Int member
    // at 0.
    m.Prozent("m_DavonvH", 0, m_DavonvH);
    m.Prozent("m_vH", 1, m_vH);
    m.Text("m_Art", 0, m_Art);
    m.Text("m_Wegen", 1, m_Wegen);
    m.Text("m_Name", 2, m_Name);
    return m.Result();
}

EST99LArbeitsLVertraglich::EST99LArbeitsLVertraglich(PtBase* db) : ContractMap(new StFormularDimension(db), 0, 0) {
    Init();
}

EST99LArbeitsLVertraglich::EST99LArbeitsLVertraglich(StFormularDimension* record) : ContractMap(record, 1, 0) {
    Init();
}

EST99LArbeitsLVertraglich::~EST99LArbeitsLVertraglich() { Destroy(); }

int EST99LArbeitsLVertraglich::ExchangeData(StDataExchange* x) {
    Members m(this, x);
    m.Int("m_AnzahlMonate", 0, m_AnzahlMonate);
    m.Betrag("m_Arbeitslohn", 0, m_Arbeitslohn);
    m.Prozent("m_DavonvH", 0, m_DavonvH);
    m.Text("m_Art", 0, m_Art);
    m.Text("m_Name", 1, m_Name);
    return m.Result();
}
