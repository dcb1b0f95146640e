#pragma once
// One amount of Anlage N-Gre in the foreign currency and in DM, with the rounding mode
// that CalcDM applies when it derives the DM amount. Held by value in the form.
#include "frame/contract.h"

class EST99NGreWertPaar : public ContractMap<EST99NGreWertPaar, FormularDimensionMapBase> {
public:
    static constexpr const char* kClassName = "EST99NGreWertPaar";

    // Rounding modes of CalcDM; any other value rounds nothing.
    enum { RundungKeine = 0, RundungAuf = 1, RundungAb = 2 };

    explicit EST99NGreWertPaar(PtBase* db);
    explicit EST99NGreWertPaar(StFormularDimension* record);
    EST99NGreWertPaar();  // unbound until the holder's exchange binds it
    EST99NGreWertPaar(const EST99NGreWertPaar&) = delete;
    // Copies the two amounts; the target keeps its mode, record and flags.
    EST99NGreWertPaar& operator=(const EST99NGreWertPaar& other);
    ~EST99NGreWertPaar() override;

    int ExchangeData(StDataExchange* x) override;
    int IsEmpty() override;

    void InitEmbedded() { Init(); }

    // The foreign amount at a rate per 100 foreign units, rounded to whole DM by the mode;
    // kept in m_WertDM when store is non-zero. Touches no flag and no record.
    double CalcDM(double rate, unsigned short store);
    void CopyValuesFrom(const EST99NGreWertPaar& other);
    void RemoveValues();

    double m_WertAusl = 0.0;  // the amount in the foreign currency
    double m_WertDM = 0.0;    // the amount in DM
    int m_eRundung = 0;       // rounding mode of CalcDM: 0 none, 1 up, 2 down (preset by the form)
};
