/*
 * Maps one person's capital income on Anlage KSO onto a dimension record and totals its domestic
 * part. ExchangeData fills nineteen amounts. CalcSumInlKapErtraege reads twelve of them and
 * overwrites m_SummeInlKapErtraege.
 */
#include "forms/income/EST99KSOKapitalvermoegen.h"

EST99KSOKapitalvermoegen::EST99KSOKapitalvermoegen(PtBase* db) : ContractMap(new StFormularDimension(db), 0, 0) {
    Init();
}

EST99KSOKapitalvermoegen::EST99KSOKapitalvermoegen(StFormularDimension* record) : ContractMap(record, 1, 0) {
    Init();
}

EST99KSOKapitalvermoegen::~EST99KSOKapitalvermoegen() { Destroy(); }

// Amount indices follow the call order, so m_SummeInlKapErtraege at 2 is also loaded from storage
// and held until the sum is recomputed.
int EST99KSOKapitalvermoegen::ExchangeData(StDataExchange* x) {
    Members m(this, x);
    m.Betrag("m_WKoAusland", 0, m_WKoAusland);
    m.Betrag("m_WKoInland", 1, m_WKoInland);
    m.Betrag("m_SummeInlKapErtraege", 2, m_SummeInlKapErtraege);
    m.Betrag("m_SparguthabenFreistellung", 3, m_SparguthabenFreistellung);
    m.Betrag("m_AuslZinsen", 4, m_AuslZinsen);
    m.Betrag("m_Erstattungszinsen", 5, m_Erstattungszinsen);
    m.Betrag("m_ZinsenSonstigeKapitalford", 6, m_ZinsenSonstigeKapitalford);
    // Index 7 belongs to no member.
    m.Betrag("m_Beteiligung1", 8, m_Beteiligung1);
    m.Betrag("m_StillerGesellschafter", 9, m_StillerGesellschafter);
    m.Betrag("m_Lebensversicherung", 10, m_Lebensversicherung);
    m.Betrag("m_Wandelanleihe", 11, m_Wandelanleihe);
    m.Betrag("m_Aktien", 12, m_Aktien);
    m.Betrag("m_SonsitigeKapitalforderung", 13, m_SonsitigeKapitalforderung);
    m.Betrag("m_Tafelgeschaefte", 14, m_Tafelgeschaefte);
    m.Betrag("m_FestverzinslicheWertpapiere", 15, m_FestverzinslicheWertpapiere);
    m.Betrag("m_Bausparguthaben", 16, m_Bausparguthaben);
    m.Betrag("m_Sparguthaben", 17, m_Sparguthaben);
    m.Betrag("m_BeteilVerlust", 18, m_BeteilVerlust);
    m.Betrag("m_WKoBeteilVerlust", 19, m_WKoBeteilVerlust);
    return m.Result();
}

// m_AuslZinsen, m_WKoAusland, m_WKoInland, m_SparguthabenFreistellung, m_BeteilVerlust and
// m_WKoBeteilVerlust stay out. Example: savings 100, shares 250 and refund interest 50 give 400,
// whatever m_AuslZinsen holds.
double EST99KSOKapitalvermoegen::CalcSumInlKapErtraege() {
    double sum = 0.0;
    for (double amount : {m_Sparguthaben, m_Bausparguthaben, m_FestverzinslicheWertpapiere, m_Tafelgeschaefte,
                          m_SonsitigeKapitalforderung, m_Aktien, m_Wandelanleihe, m_Lebensversicherung,
                          m_StillerGesellschafter, m_Beteiligung1, m_ZinsenSonstigeKapitalford, m_Erstattungszinsen})
        sum += amount;
    m_SummeInlKapErtraege = sum;
    return sum;
}
