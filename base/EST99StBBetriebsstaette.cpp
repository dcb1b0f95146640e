/*
 * Maps establishments and their municipality records onto stored sub-records. Each class builds on
 * a new or existing record and runs Init. Each ExchangeData maps fields by persistent name and
 * index: the establishment maps its number and its set of municipalities, and each municipality
 * maps its figures, postcode, name and on-demand reference to its establishment.
 */
#include "base/EST99StBBetriebsstaette.h"

EST99StBBetriebsstaettenGemeinde::EST99StBBetriebsstaettenGemeinde(PtBase* db)
    : ContractMap(new StFormularVerweisDimension(db), 0, 0) {
    Init();
}

EST99StBBetriebsstaettenGemeinde::EST99StBBetriebsstaettenGemeinde(StFormularDimension* record, int existing)
    : ContractMap(record, existing, 0) {
    Init();
}

EST99StBBetriebsstaettenGemeinde::~EST99StBBetriebsstaettenGemeinde() { Destroy(); }

int EST99StBBetriebsstaettenGemeinde::ExchangeData(StDataExchange* x) {
    Members m(this, x);
    // Indices count separately for each kind of value, so UShort, Betrag and Text each start again
    // at 0.
    m.UShort("m_Freiberuflich", 0, m_Freiberuflich);
    m.Betrag("m_VorratsVermoegen", 0, m_VorratsVermoegen);
    m.Betrag("m_AbnutzbAnlageVerm", 1, m_AbnutzbAnlageVerm);
    m.Betrag("m_Lohnsumme", 2, m_Lohnsumme);
    m.Text("m_PLZ", 0, m_PLZ);
    m.Text("m_Name", 1, m_Name);
    // The list names neither the reference class nor the element class here.
    m.OnDemand("m_OndBetriebsstatte", 0, m_OndBetriebsstatte, "EST99StBBetriebsstaetteOnDemand");
    return m.Result();
}

EST99StBBetriebsstaette::EST99StBBetriebsstaette(PtBase* db) : ContractMap(new StFormularDimension(db), 0, 0) {
    Init();
}

EST99StBBetriebsstaette::EST99StBBetriebsstaette(StFormularDimension* record, int existing)
    : ContractMap(record, existing, 0) {
    Init();
}

EST99StBBetriebsstaette::~EST99StBBetriebsstaette() { Destroy(); }

int EST99StBBetriebsstaette::ExchangeData(StDataExchange* x) {
    Members m(this, x);
    m.Int("m_nNr", 0, m_nNr);
    m.Set("m_objSetBetriebsstaettenGemeinde", 0, m_objSetBetriebsstaettenGemeinde,
          "EST99StBBetriebsstaettenGemeindeSet");
    return m.Result();
}
