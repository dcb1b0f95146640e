#pragma once
// A wage-tax card taken over into Anlage N, with up to three employment relations from
// it. The card's totals are what the host writes; nothing derives them from the relations.
#include "frame/contract.h"

// One employment relation entered from a wage-tax card.
class EST99NLStKDienstverhaeltnis : public ContractMap<EST99NLStKDienstverhaeltnis, FormularDimensionMapBase> {
public:
    static constexpr const char* kClassName = "EST99NLStKDienstverhaeltnis";

    explicit EST99NLStKDienstverhaeltnis(PtBase* db);
    explicit EST99NLStKDienstverhaeltnis(StFormularDimension* record);
    ~EST99NLStKDienstverhaeltnis() override;

    int ExchangeData(StDataExchange* x) override;

    PtDate m_BeginnDienstVerh;                     // start of the employment
    PtDate m_EndeDienstVerh;                       // end of the employment
    PtString m_ZeitraumU;                          // the period marked U, as text
    double m_BruttoArbeitslohn = 0.0;              // gross wages
    double m_Lohnsteuer = 0.0;                     // wage tax
    double m_KiStAN = 0.0;                         // church tax of the employee
    double m_KiStEhegatte = 0.0;                   // church tax of the spouse
    double m_Versorgungsbezuege = 0.0;             // pension payments
    double m_VersorgungsbezMehrereKj = 0.0;        // pension payments for several calendar years
    double m_ALMehrereKjOhne10 = 0.0;              // wages for several calendar years not contained in entry 10
    double m_ErmaessigtBesteuerteEntschaed = 0.0;  // compensation taxed at a reduced rate
    double m_EinbehalteESt = 0.0;                  // income tax withheld
    double m_EinbehalteneKiSt = 0.0;               // church tax withheld
    double m_EinbehalteneKiStEhegatte = 0.0;       // church tax of the spouse withheld
    double m_Kurzarbeitergeld = 0.0;               // short-time working allowance
    double m_ALDBA = 0.0;                          // wages exempt under a double-taxation agreement (DBA)
    double m_ALATE = 0.0;                          // wages exempt under the foreign-activity decree (ATE)
    double m_AGErsatzFahrtenWohnung = 0.0;         // employer's reimbursement of journeys between home and work
    double m_AGPauschalBesteuert = 0.0;            // employer's payments taxed at a flat rate
    double m_AGZuschussVerpflegung = 0.0;          // employer's meal subsidies
    double m_AGZuschussDoppelteHaushaltsf = 0.0;   // employer's payments for a double household
    double m_AGZuschussFreiwKrankenvers = 0.0;     // employer's subsidy to a voluntary health insurance
    double m_SozialVersicherung = 0.0;             // social-insurance contributions
    double m_SpaltenNummer = 0.0;  // number of the card column that this relation occupies, held as an amount member
    double m_EinbehaltenerSolZ = 0.0;  // solidarity surcharge withheld
    double m_EinbehaltSolZVon9 = 0.0;  // solidarity surcharge withheld from the amounts of entry 9
};

// The names count down while the sub-record numbers count up: relation 3 is number 0.
class EST99NLohnStKarte : public ContractMap<EST99NLohnStKarte, FormularDimensionMapBase> {
public:
    static constexpr const char* kClassName = "EST99NLohnStKarte";

    explicit EST99NLohnStKarte(PtBase* db);
    explicit EST99NLohnStKarte(StFormularDimension* record);
    ~EST99NLohnStKarte() override;

    int ExchangeData(StDataExchange* x) override;

    int m_Nummer = 0;                                                           // number of the card
    double m_SumBrutto = 0.0;                                                   // total gross wages
    double m_SumLohnst = 0.0;                                                   // total wage tax
    double m_SumKirchSt = 0.0;                                                  // total church tax
    double m_SumKirchEhe = 0.0;                                                 // total church tax of the spouse
    double m_SumSolZ = 0.0;                                                     // total solidarity surcharge
    EST99NLStKDienstverhaeltnis* m_pobjEST99NLStKDienstverhaeltnis1 = nullptr;  // first employment relation
    EST99NLStKDienstverhaeltnis* m_pobjEST99NLStKDienstverhaeltnis2 = nullptr;  // second employment relation
    EST99NLStKDienstverhaeltnis* m_pobjEST99NLStKDienstverhaeltnis3 = nullptr;  // third employment relation of the card
};
