#pragma once
// The general part of Anlage KSO: withheld taxes and corporation-tax credits by kind of
// capital income, exempted amounts and their sums; owns the capital and other income of
// the taxpayer and of the spouse.
#include "forms/income/EST99KSOKapitalvermoegen.h"
#include "forms/income/EST99KSOSonstigeEK.h"

class EST99KSOAllgemein : public ContractMap<EST99KSOAllgemein, FormularDimensionMapBase> {
public:
    static constexpr const char* kClassName = "EST99KSOAllgemein";

    explicit EST99KSOAllgemein(PtBase* db);
    explicit EST99KSOAllgemein(StFormularDimension* record);
    ~EST99KSOAllgemein() override;

    int ExchangeData(StDataExchange* x) override;
    int IsEmpty() override { return 0; }

    // Each writes its sum into its member (flags untouched) and returns it; they read
    // this record's own amounts only.
    double CalcSummeKST();
    double CalcSummeKapErtSt();

    double m_VergueteteKST = 0.0;
    double m_WKoAuslGesondert = 0.0;
    double m_WKoInlGesondert = 0.0;
    double m_SummeKST = 0.0;
    double m_SummeKapErtSt = 0.0;
    double m_SummeFreistellung = 0.0;
    double m_SolZ = 0.0;
    double m_KStAndereEinkunftsarten = 0.0;
    double m_KapErtStAndereEinkunftsarten = 0.0;
    double m_AuslZinsenKapErtSt = 0.0;
    double m_AuslZinsenFreistellung = 0.0;
    double m_Beteiligung1KSt = 0.0;
    double m_AktienKSt = 0.0;
    double m_FestWertpapiereKSt = 0.0;
    double m_TafelgsKapErtSt = 0.0;
    double m_Beteiligung1KapErtSt = 0.0;
    double m_StillerGesellKapErtSt = 0.0;
    double m_LebensversicherungKapErtSt = 0.0;
    double m_WandelanleiheKapErtSt = 0.0;
    double m_AktienKapErtSt = 0.0;
    double m_SonstKapitalfordKapErtSt = 0.0;
    double m_FestWertpapiereKapErtSt = 0.0;
    double m_BausparguthabenKapErtSt = 0.0;
    double m_SparguthabenKapErtSt = 0.0;
    double m_StillerGesellFreistellung = 0.0;
    double m_LebensversicherungFreistellung = 0.0;
    double m_WandelanleiheFreistellung = 0.0;
    double m_AktienFreistellung = 0.0;
    double m_SonstKapitalfordFreistellung = 0.0;
    double m_FestWertpapiereFreistellung = 0.0;
    double m_BausparguthabenFreistellung = 0.0;
    double m_SparguthabenFreistellung = 0.0;
    double m_BeteilVerlustKapErtSt = 0.0;
    double m_BeteilVerlustKSt = 0.0;
    double m_Zinsabschlag = 0.0;
    PtString m_AuslaendischeZinsenBezeichnung;
    PtString m_EinnahmenAus;
    PtString m_Beteiligung1;
    // Null while the sub-record is not mapped.
    EST99KSOKapitalvermoegen* m_pobjEST99KSOKapitalvermoegen_Ehegatte = nullptr;
    EST99KSOKapitalvermoegen* m_pobjEST99KSOKapitalvermoegen_Stpfl = nullptr;
    EST99KSOSonstigeEK* m_pobjEST99KSOSonstigeEK_Ehegatte = nullptr;
    EST99KSOSonstigeEK* m_pobjEST99KSOSonstigeEK_Stpfl = nullptr;
};
