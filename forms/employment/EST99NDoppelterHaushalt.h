#pragma once
// The double-household section of the work expenses of Anlage N. Only stored and loaded:
// the sums are what the host sets, and the yes/no flag pairs are not kept exclusive.
// Integer index 1 and amount index 5 belong to no member.
#include "frame/contract.h"

class EST99NDoppelterHaushalt : public ContractMap<EST99NDoppelterHaushalt, FormularDimensionMapBase> {
public:
    static constexpr const char* kClassName = "EST99NDoppelterHaushalt";

    explicit EST99NDoppelterHaushalt(PtBase* db);
    explicit EST99NDoppelterHaushalt(StFormularDimension* record);
    ~EST99NDoppelterHaushalt() override;

    int ExchangeData(StDataExchange* x) override;

    PtString m_Beschaeftigungsort;            // place of employment
    PtString m_Grund;                         // reason for the double household
    PtDate m_Von;                             // double household: from
    PtDate m_Bis;                             // double household: until
    PtDate m_EhegatteVom;                     // spouse: from
    PtDate m_EhegatteBis;                     // spouse: until
    PtString m_Hausstand;                     // the household (its place)
    PtDate m_HausstandSeit;                   // date since which the household has existed
    unsigned short m_AlteUnterkunftJa = 0;    // former accommodation: yes
    unsigned short m_AlteUnterkunftNein = 0;  // former accommodation: no
    unsigned short m_fErstFahrtOeff = 0;      // first trip by public transport
    unsigned short m_fErstFahrtPriv = 0;      // first trip by private vehicle
    int m_nErstFahrtKM = 0;                   // distance of the first trip in kilometres
    double m_ErstFahrtDMKM = 0.0;             // first trip: DM per kilometre
    unsigned short m_fHeimFahrtOeff = 0;      // home trips by public transport
    unsigned short m_fHeimFahrtPriv = 0;      // home trips by private vehicle
    int m_nHeimFahrtKM = 0;                   // distance of a home trip in kilometres
    double m_HeimFahrtEinzel = 0.0;           // amount of a single home trip
    int m_nHeimFahrtAnzahl = 0;               // number of home trips
    double m_KostUnterkArbOrt = 0.0;          // costs of accommodation at the place of work
    int m_nTageMehraufw8h = 0;                // days of additional meal expenses at 8 hours
    int m_nTageMehraufw14h = 0;               // days of additional meal expenses at 14 hours
    int m_nTageMehraufw24h = 0;               // days of additional meal expenses at 24 hours
    unsigned short m_fKeinEigHausstand = 0;   // no own household
    double m_SumZ58Sum = 0.0;                 // sum of line 58
    double m_SumHeimfahrt = 0.0;              // sum of the home trips
    double m_SumMehrVerpf = 0.0;              // sum of the additional meal expenses
    double m_Sum58Bis61 = 0.0;                // sum of lines 58 to 61
    PtString m_Allgemein;                     // general text
    double m_AllgemeinBetrag = 0.0;           // amount that goes with the general text `m_Allgemein`
};
