/*
 * Maps the general part of Anlage KSO onto a dimension record and forms two tax sums from its own
 * amounts. ExchangeData fills the amounts, texts and four per-person sub-records. CalcSummeKST and
 * CalcSummeKapErtSt then overwrite m_SummeKST and m_SummeKapErtSt, so a sum loaded by the exchange
 * is replaced whenever they run. m_SummeFreistellung is exchanged, but no method here computes it.
 */
#include "forms/income/EST99KSOAllgemein.h"

// The database form builds a fresh record, the other wraps a given one; Init follows in both.
EST99KSOAllgemein::EST99KSOAllgemein(PtBase* db) : ContractMap(new StFormularDimension(db), 0, 0) { Init(); }

EST99KSOAllgemein::EST99KSOAllgemein(StFormularDimension* record) : ContractMap(record, 1, 0) { Init(); }

EST99KSOAllgemein::~EST99KSOAllgemein() { Destroy(); }

int EST99KSOAllgemein::ExchangeData(StDataExchange* x) {
    Members m(this, x);
    m.Betrag("m_VergueteteKST", 0, m_VergueteteKST);
    m.Betrag("m_WKoAuslGesondert", 1, m_WKoAuslGesondert);
    m.Betrag("m_WKoInlGesondert", 2, m_WKoInlGesondert);
    m.Betrag("m_SummeKST", 3, m_SummeKST);
    m.Betrag("m_SummeKapErtSt", 4, m_SummeKapErtSt);
    m.Betrag("m_SummeFreistellung", 5, m_SummeFreistellung);
    m.Betrag("m_SolZ", 6, m_SolZ);
    m.Betrag("m_KStAndereEinkunftsarten", 7, m_KStAndereEinkunftsarten);
    m.Betrag("m_KapErtStAndereEinkunftsarten", 8, m_KapErtStAndereEinkunftsarten);
    m.Betrag("m_AuslZinsenKapErtSt", 9, m_AuslZinsenKapErtSt);
    m.Betrag("m_AuslZinsenFreistellung", 10, m_AuslZinsenFreistellung);
    // Amount indices 11, 13 and 17 and text index 2 belong to no member.
    m.Betrag("m_Beteiligung1KSt", 12, m_Beteiligung1KSt);
    m.Betrag("m_AktienKSt", 14, m_AktienKSt);
    m.Betrag("m_FestWertpapiereKSt", 15, m_FestWertpapiereKSt);
    m.Betrag("m_TafelgsKapErtSt", 16, m_TafelgsKapErtSt);
    m.Betrag("m_Beteiligung1KapErtSt", 18, m_Beteiligung1KapErtSt);
    m.Betrag("m_StillerGesellKapErtSt", 19, m_StillerGesellKapErtSt);
    m.Betrag("m_LebensversicherungKapErtSt", 20, m_LebensversicherungKapErtSt);
    m.Betrag("m_WandelanleiheKapErtSt", 21, m_WandelanleiheKapErtSt);
    m.Betrag("m_AktienKapErtSt", 22, m_AktienKapErtSt);
    m.Betrag("m_SonstKapitalfordKapErtSt", 23, m_SonstKapitalfordKapErtSt);
    m.Betrag("m_FestWertpapiereKapErtSt", 24, m_FestWertpapiereKapErtSt);
    m.Betrag("m_BausparguthabenKapErtSt", 25, m_BausparguthabenKapErtSt);
    m.Betrag("m_SparguthabenKapErtSt", 26, m_SparguthabenKapErtSt);
    m.Betrag("m_StillerGesellFreistellung", 27, m_StillerGesellFreistellung);
    m.Betrag("m_LebensversicherungFreistellung", 28, m_LebensversicherungFreistellung);
    m.Betrag("m_WandelanleiheFreistellung", 29, m_WandelanleiheFreistellung);
    m.Betrag("m_AktienFreistellung", 30, m_AktienFreistellung);
    m.Betrag("m_SonstKapitalfordFreistellung", 31, m_SonstKapitalfordFreistellung);
    m.Betrag("m_FestWertpapiereFreistellung", 32, m_FestWertpapiereFreistellung);
    m.Betrag("m_BausparguthabenFreistellung", 33, m_BausparguthabenFreistellung);
    m.Betrag("m_SparguthabenFreistellung", 34, m_SparguthabenFreistellung);
    m.Betrag("m_BeteilVerlustKapErtSt", 35, m_BeteilVerlustKapErtSt);
    m.Betrag("m_BeteilVerlustKSt", 36, m_BeteilVerlustKSt);
    m.Betrag("m_Zinsabschlag", 37, m_Zinsabschlag);
    m.Text("m_AuslaendischeZinsenBezeichnung", 0, m_AuslaendischeZinsenBezeichnung);
    m.Text("m_EinnahmenAus", 1, m_EinnahmenAus);
    m.Text("m_Beteiligung1", 3, m_Beteiligung1);
    // Sub-records alternate spouse then taxpayer: capital income at 0 and 1, other income at 2 and
    // 3.
    m.Pointer("m_pobjEST99KSOKapitalvermoegen_Ehegatte", 0, m_pobjEST99KSOKapitalvermoegen_Ehegatte,
              "EST99KSOKapitalvermoegen");
    m.Pointer("m_pobjEST99KSOKapitalvermoegen_Stpfl", 1, m_pobjEST99KSOKapitalvermoegen_Stpfl,
              "EST99KSOKapitalvermoegen");
    m.Pointer("m_pobjEST99KSOSonstigeEK_Ehegatte", 2, m_pobjEST99KSOSonstigeEK_Ehegatte, "EST99KSOSonstigeEK");
    m.Pointer("m_pobjEST99KSOSonstigeEK_Stpfl", 3, m_pobjEST99KSOSonstigeEK_Stpfl, "EST99KSOSonstigeEK");
    return m.Result();
}

// Example: fixed-interest securities 30, shares 20 and other income kinds 5, with the rest 0, give
// 55. A refund of 40 in m_VergueteteKST does not change that.
double EST99KSOAllgemein::CalcSummeKST() {
    // The refunded corporation tax is not a credit.
    m_SummeKST = m_FestWertpapiereKSt + m_AktienKSt + m_Beteiligung1KSt + m_KStAndereEinkunftsarten +
                 m_BeteilVerlustKSt;
    // The double sum is not rounded, so 0.1 plus 0.2 gives 0.30000000000000004. A term that is no
    // number makes the whole sum no number.
    return m_SummeKST;
}

// Thirteen withheld amounts are added, foreign interest and the loss line among them. With savings
// 12.50 and shares 37.50 alone, the sum is 50.00.
double EST99KSOAllgemein::CalcSummeKapErtSt() {
    // Solidarity surcharge, interest withholding tax and exempted amounts stay outside.
    m_SummeKapErtSt = m_SparguthabenKapErtSt + m_BausparguthabenKapErtSt + m_FestWertpapiereKapErtSt +
                      m_SonstKapitalfordKapErtSt + m_AktienKapErtSt + m_WandelanleiheKapErtSt +
                      m_LebensversicherungKapErtSt + m_StillerGesellKapErtSt + m_Beteiligung1KapErtSt +
                      m_TafelgsKapErtSt + m_AuslZinsenKapErtSt + m_KapErtStAndereEinkunftsarten +
                      m_BeteilVerlustKapErtSt;
    // The previous sum is lost even when every term is zero, which leaves m_SummeKapErtSt at 0.0.
    return m_SummeKapErtSt;
}
