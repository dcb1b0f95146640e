#pragma once
// The return variant: the root record of one income-tax return for 1999 with the personal
// data, the forms that belong to the return, and the sets of permanent establishments,
// children and tax payments. Only the host constructs it.
#include "base/EST99StBBetriebsstaette.h"
#include "base/EST99SteuerZahlung.h"
#include "estbase/src/e99kind.h"
#include "frame/contract.h"

class EST99StErklAlternative : public ContractMap<EST99StErklAlternative, SteuerErklAlternativeMapBase> {
public:
    static constexpr const char* kClassName = "EST99StErklAlternative";

    explicit EST99StErklAlternative(PtBase* db);
    explicit EST99StErklAlternative(StSteuerErklaerungsAlternative* record);
    ~EST99StErklAlternative() override;

    int ExchangeData(StDataExchange* x) override;
    int IsEmpty() override { return 0; }  // a return variant never counts as empty

    // Marks the set of children for the framework, then loads the record.
    void Init();

    // Runs the child allowance of every child in set order, for the share each child keeps
    // in m_AnsatzKinderFreibetrag; the amounts are dropped. The children's own-income sums
    // have to be current. Always 0.
    int BerechneKFB(EST99Stamm* stamm, unsigned short jahresModus);

    // Asks every child in set order whether it gives the household allowance and sets
    // m_HaushaltsFB of the main form to 1 if one does, else 0; a null form is left alone.
    // Always 0.
    int BerechneHFB(EST99Stamm* stamm, EST991A* form);

    unsigned short m_bVorausschau = 0;
    EST_VERANLAGUNGS_ART m_VeranlagungsArt{};  // kind of assessment: 2 never gives a household allowance
    EST_BERECHNUNGS_ART m_BerechnungsArt{};  // kind of calculation: only 3 can give a household allowance
    unsigned short m_Verheiratet = 0;
    // Taxpayer
    PtString m_StpflStrasseHausNr;
    PtString m_StpflPLZ;
    PtString m_StpflOrt;
    PtString m_StpflTelefon;
    PtDate m_StpflGeburtstag;
    PtString m_StpflReligion;
    PtString m_StpflBeruf;
    PtDate m_StpflVerheiratet;
    PtDate m_StpflVerwitwet;
    PtDate m_StpflGeschieden;
    PtDate m_StpflGetrenntLebend;
    unsigned short m_StpflKiStPflichtig = 0;
    PtDate m_StpflKiStPflichtigVon;
    PtDate m_StpflKiStPflichtigBis;
    unsigned short m_StpflKiStKappung = 0;
    unsigned short m_Guetergemeinschaft = 0;
    // Spouse
    PtString m_EhegAbwName;
    PtString m_EhegVorname;
    PtString m_EhegStrasse;
    PtString m_EhegPLZ;
    PtString m_EhegOrt;
    PtDate m_EhegGeburtstag;
    PtString m_EhegReligion;
    PtString m_EhegBeruf;
    unsigned short m_EhegKiStPflichtig = 0;
    PtDate m_EhegKiStPflichtigVon;
    PtDate m_EhegKiStPflichtigBis;
    // Authorised recipient
    PtString m_EBVName;
    PtString m_EBVVorname;
    PtString m_EBVStrasseHausNr;
    PtString m_EBVPLZ;
    PtString m_EBVOrt;
    // Bank account
    PtString m_KontoNr;
    PtString m_BLZ;
    PtString m_BezeichungOrt;
    unsigned short m_KontoInhaberKreuz = 0;
    PtString m_KontoInhaberName;
    // Church tax
    double m_KiStKappung = 0.0;
    double m_KirchensteuerSatz = 0.0;
    double m_KiStMindestbetrag = 0.0;
    // Forms that belong to the return
    unsigned short m_AnlageKSO1 = 0;
    unsigned short m_KeineAnlageKSO = 0;
    unsigned short m_AnlageKSO2 = 0;
    unsigned short m_AnlageKSO34 = 0;
    unsigned short m_AnlageKSO56 = 0;
    unsigned short m_AnlageNStpfl = 0;
    unsigned short m_AnlageNEhegatte = 0;
    unsigned short m_AnlageNGREStpfl = 0;
    unsigned short m_AnlageNGREEhegatte = 0;
    unsigned short m_AnlageV = 0;
    int m_AnlageVAnzahl = 0;
    unsigned short m_AnlageAUS = 0;
    int m_AnlageAUSAnzahl = 0;
    int m_AnlageAUSAnzahlEhegatte = 0;
    unsigned short m_AnlageFW = 0;
    int m_AnlageFWAnzahl = 0;
    unsigned short m_AnlageU = 0;
    int m_AnlageUAnzahl = 0;
    unsigned short m_AnlageGSE = 0;
    unsigned short m_AnlageL = 0;
    unsigned short m_AnlageE = 0;
    unsigned short m_AnlageK = 0;
    unsigned short m_AnlageW = 0;
    unsigned short m_AnlageSt = 0;
    unsigned short m_AnlageVA = 0;
    unsigned short m_AnlageENichtBeigefuegt = 0;
    unsigned short m_AnlageENichtBeigefuegtWeil = 0;
    unsigned short m_AnlageKinder = 0;
    int m_AnlageKinderAnzahl = 0;
    unsigned short m_bStZNichtKopieren = 0;
    unsigned short m_bKiStVZnichtSondAus = 0;
    unsigned short m_bUebertragenABFB = 0;
    double m_GVGesamtbetragDerEink = 0.0;
    double m_GVEigenbelastung = 0.0;
    unsigned short m_AnlageKSOAnrechSteu = 0;
    double m_VZEStEheg = 0.0;
    double m_VZSolZEheg = 0.0;
    // Sets; visited in set-index order (establishments, children, tax payments)
    EST99KindSet m_objSetEST99Kind;
    EST99StBBetriebsstaetteSet m_objSetEST99Betriebsstaette;
    EST99SteuerZahlungSet m_objSetEST99SteuerZahlung;

private:
    // Visits every child in set order, one step after the other, as the calculations do.
    template <class Visit>
    void ForEachKind(Visit visit);
};
