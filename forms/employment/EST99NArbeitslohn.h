#pragma once
// The wages section of Anlage N. Only stored and loaded: the DM and foreign-currency
// amounts are independent values that the host sets.
#include "frame/contract.h"

class EST99NArbeitslohn : public ContractMap<EST99NArbeitslohn, FormularDimensionMapBase> {
public:
    static constexpr const char* kClassName = "EST99NArbeitslohn";

    explicit EST99NArbeitslohn(PtBase* db);
    explicit EST99NArbeitslohn(StFormularDimension* record);
    ~EST99NArbeitslohn() override;

    int ExchangeData(StDataExchange* x) override;

    double m_AndereLohnersatzleistung = 0.0;            // other wage-replacement benefits
    PtString m_AngabenNichtBeschaeftigung;              // statement on periods without employment
    PtString m_AuslandsStaat;                           // foreign state (country)
    PtString m_GrenzgaengerStaat;                       // state (country) in which the cross-border commuter works
    double m_ALAuslandsWaehrungGrenzgaenger = 0.0;      // the same wages in the foreign currency
    double m_ALAuslandsDMGrenzgaenger = 0.0;            // foreign wages of a cross-border commuter, in DM
    double m_ALOhneSteuerabzug = 0.0;                   // wages without tax deduction
    double m_StFreieAufwandsentschaedigung = 0.0;       // tax-free expense allowance
    PtString m_StFreieAufwandTaetigkeit;                // activity for which the tax-free expense allowance is paid
    unsigned short m_Beamter = 0;                       // civil servant
    unsigned short m_VorstandMitAltersversorgung = 0;   // board member with retirement provision
    unsigned short m_VorstandOhneAltersversorgung = 0;  // board member without retirement provision
    unsigned short m_EhegattenArbeitsvertrag = 0;       // employment contract with the spouse
    PtString m_VorstandOhneAltersversAls;               // capacity of the board member without retirement provision
    PtString m_VorstandMitAltersversAls;                // capacity of the board member with retirement provision
    unsigned short m_Versorgungsbezuege = 0;            // retirement benefits
    unsigned short m_Rente = 0;                         // pension
    double m_LohnGmbHGF = 0.0;                          // wages as managing director of a GmbH
    double m_LohnAls = 0.0;                             // wages in a stated capacity
    double m_AbzugssteuerSFR = 0.0;                     // withholding tax in Swiss francs
    double m_AbzugssteuerDM = 0.0;                      // withholding tax in DM
    PtString m_StaatATE;                                // state (country) of the ATE item
    unsigned short m_bFreibetragPara3Nr26 = 0;          // the allowance under § 3 No. 26 applies
    double m_StFrei630 = 0.0;                           // tax-free 630-DM pay
};
