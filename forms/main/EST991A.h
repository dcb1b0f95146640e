#pragma once
// The main form ESt 1 A of one return, with the taxpayer and spouse records, the special
// expenses, household help and care, up to six disability records, the split loan amount
// and the sets of extraordinary burdens. The older single loan amount moves into its
// split record on every load while that is empty.
#include "base/EST99GetrennteVeranlDaten.h"
#include "forms/main/EST99AndereAussergBel.h"
#include "forms/main/EST99Ausbildungsfreibetrag.h"
#include "forms/main/EST99BehindertenPB.h"
#include "forms/main/EST99BeschrAbzSA.h"
#include "forms/main/EST99Ehegatte.h"
#include "forms/main/EST99HaushaltPflege.h"
#include "forms/main/EST99Kinderbetreuung.h"
#include "forms/main/EST99Steuerpflichtiger.h"
#include "forms/main/EST99UnBeschrAbzSA.h"
#include "forms/main/EST99UnterhBeduerftPers.h"
#include "frame/afterload.h"

class CNPtObject;

class EST991A : public AfterEveryLoad<EST991A, FormularMapBase> {
    friend AfterEveryLoad;

public:
    static constexpr const char* kClassName = "EST991A";
    static constexpr int kBehindertenPBSlots = 6;

    explicit EST991A(PtBase* db);
    explicit EST991A(StFormular* record);
    ~EST991A() override;

    int ExchangeData(StDataExchange* x) override;

    // Sums over the other extraordinary burdens; sum is written only when the whole walk
    // succeeded, else the walk's negative code comes back.
    int GetAGBAufwandImKj(double& sum);
    int GetAGBErstattet(double& sum);
    // Disability records mapped, whichever slots they are in.
    int GetKBPBCount();
    // No overflow objects exist for this form: always -1, out untouched.
    int CreateKBPBOverflowObject(CNPtObject*& out);
    int CreateAGBOverflowObject(CNPtObject*& out) { return CreateKBPBOverflowObject(out); }

    double m_NichtAusgeglichenerVerlust92 = 0.0;
    double m_NichtAusgeglichenerVerlust93 = 0.0;
    unsigned short m_KinderZuordnMutter = 0;
    unsigned short m_KinderZuordnVater = 0;  // read by the household-allowance test: 1 gives none
    unsigned short m_AufteilungABFBBehindertenPB = 0;
    unsigned short m_AnteilHausBeschAGB = 0;
    double m_AnteilHausBeschAGBvH = 0.0;
    unsigned short m_BehindNachweisBeigefuegt = 0;
    unsigned short m_BehindNachweisLiegtVor = 0;
    unsigned short m_ESTErklaerung = 0;
    unsigned short m_AntragFestsetzungSparzulage = 0;
    unsigned short m_ErklaerungVerbleibVerlustabzug = 0;
    PtString m_bisherigesFA;
    unsigned short m_EStErstattung = 0;
    unsigned short m_HaushaltsFB = 0;  // written by the household-allowance run
    unsigned short m_bNoBankVerbindung = 0;
    double m_AkkumulationRuecklStpfl = 0.0;
    double m_AkkumulationRuecklEheg = 0.0;
    double m_ErbschaftProz = 0.0;
    double m_ErbschaftBetrag = 0.0;
    unsigned short m_bBankWieVorjahr = 0;
    double m_DarlehenNachFoerderGebG = 0.0;  // older single amount, moved on load
    double m_AuslEinkuenfte = 0.0;
    PtDate m_InlandVon;
    PtDate m_InlandBis;
    double m_SumFrei = 0.0;
    unsigned short m_StBegFamilie = 0;
    unsigned short m_BescheinigungEU_EWR = 0;
    unsigned short m_BescheinigungAussereu_EWR = 0;
    unsigned short m_BescheinigungEU_EWRBeamte = 0;
    EST99GetrennteVeranlDaten m_GetrDarlehenNachFoerderGebG;
    double m_AnteilAussergewStpfl = 0.0;
    unsigned short m_bDoNotInitAntAussergew = 0;
    unsigned short m_bErmAusserordentlich = 0;
    // Sub-object maps, null while the sub-record is not mapped
    EST99HaushaltPflege* m_pobjEST99HaushaltPflege = nullptr;
    EST99UnBeschrAbzSA* m_pobjEST99UnBeschrAbzSA = nullptr;
    EST99BeschrAbzSA* m_pobjEST99BeschrAbzSA = nullptr;
    EST99Ehegatte* m_pobjEST99Ehegatte = nullptr;
    EST99UnterhBeduerftPersSet m_objSetEST99UnterhBeduerftPers;
    EST99AndereAussergBelSet m_objSetEST99AndereAussergBel;
    EST99KinderbetreuungSet m_objSetEST99Kinderbetreuung;
    EST99AusbildungsfreibetragSet m_objSetEST99Ausbildungsfreibetrag;
    EST99BehindertenPB* m_pobjEST99BehindertenPB[kBehindertenPBSlots] = {};
    EST99Steuerpflichtiger* m_pobjEST99Steuerpflichtiger = nullptr;

private:
    // The older loan amount into its split record if that is empty.
    void AfterLoad();
    int SumAGB(double EST99AndereAussergBel::*amount, double& sum);
};
