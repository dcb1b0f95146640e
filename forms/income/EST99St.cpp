/*
 * Maps the amounts of Anlage St onto a form record. A form created from the database gets a new
 * record marked 0, and a record handed in is marked 1 as existing. ExchangeData binds all
 * thirty-two amounts to amount slots 0 through 31, in the order the fields are declared, and
 * passes on the binder's result.
 */
#include "forms/income/EST99St.h"

EST99St::EST99St(PtBase* db) : ContractMap(new StFormular(db), 0) { Init(); }

EST99St::EST99St(StFormular* record) : ContractMap(record, 1) { Init(); }

EST99St::~EST99St() { Destroy(); }

// Each slot number is the stored position of that amount; renumbering one would make it read or
// write another stored value.
int EST99St::ExchangeData(StDataExchange* x) {
    Members m(this, x);
    m.Betrag("m_Abs7GebaeudeLinear", 0, m_Abs7GebaeudeLinear);
    m.Betrag("m_Abs7GebaeudeDegressiv", 1, m_Abs7GebaeudeDegressiv);
    m.Betrag("m_Abs7BewWGLinear", 2, m_Abs7BewWGLinear);
    m.Betrag("m_Abs7BewWGDegressiv", 3, m_Abs7BewWGDegressiv);
    m.Betrag("m_Abs7VuVGebLinear", 4, m_Abs7VuVGebLinear);
    m.Betrag("m_Abs7VuVGebDegressiv", 5, m_Abs7VuVGebDegressiv);
    m.Betrag("m_Erh7h", 6, m_Erh7h);
    m.Betrag("m_Erh7i", 7, m_Erh7i);
    m.Betrag("m_Erh82aEStDV", 8, m_Erh82aEStDV);
    m.Betrag("m_Weit7gAbs1", 9, m_Weit7gAbs1);
    m.Betrag("m_Weit7gAbs3", 10, m_Weit7gAbs3);
    m.Betrag("m_Weit3und4FoerdGG", 11, m_Weit3und4FoerdGG);
    m.Betrag("m_Weit3und4FoerdGGNachtr", 12, m_Weit3und4FoerdGGNachtr);
    m.Betrag("m_Weit2bis4FoerdGG", 13, m_Weit2bis4FoerdGG);
    m.Betrag("m_Weit5FoerdGG", 14, m_Weit5FoerdGG);
    m.Betrag("m_Weit82fEStDV", 15, m_Weit82fEStDV);
    m.Betrag("m_Weit11a", 16, m_Weit11a);
    m.Betrag("m_Weit11b", 17, m_Weit11b);
    m.Betrag("m_Weit80EStDV", 18, m_Weit80EStDV);
    m.Betrag("m_Weit82bEStDV", 19, m_Weit82bEStDV);
    m.Betrag("m_Weit6a", 20, m_Weit6a);
    m.Betrag("m_Weit6aPensGez", 21, m_Weit6aPensGez);
    m.Betrag("m_Weit6aRueckst", 22, m_Weit6aRueckst);
    m.Betrag("m_Weit4c", 23, m_Weit4c);
    m.Betrag("m_Weit4cKassenVerm", 24, m_Weit4cKassenVerm);
    m.Betrag("m_Weit4d", 25, m_Weit4d);
    m.Betrag("m_Weit4dNichtRueck", 26, m_Weit4dNichtRueck);
    m.Betrag("m_Weit4dRenten", 27, m_Weit4dRenten);
    m.Betrag("m_Weit4dKassenVerm", 28, m_Weit4dKassenVerm);
    m.Betrag("m_Weit6b", 29, m_Weit6b);
    m.Betrag("m_Weit6c", 30, m_Weit6c);
    // Slot 31 is the last one used, so a new amount would take 32.
    m.Betrag("m_Weit4Abs5", 31, m_Weit4Abs5);
    return m.Result();
}
