#pragma once
// A vineyard area of Anlage W in hectares, ares and square metres, held by value in the form.
// Copy and difference work unit by unit; nothing carries between the units.
#include "frame/contract.h"

class EST99WBetrBeschr : public ContractMap<EST99WBetrBeschr, FormularDimensionMapBase> {
public:
    static constexpr const char* kClassName = "EST99WBetrBeschr";

    explicit EST99WBetrBeschr(PtBase* db);
    explicit EST99WBetrBeschr(StFormularDimension* record);
    EST99WBetrBeschr();  // unbound until the holder's exchange binds it
    ~EST99WBetrBeschr() override;

    int ExchangeData(StDataExchange* x) override;

    void InitEmbedded() { Init(); }

    // Copies the three numbers; this map keeps its own record and stores nothing.
    void operator=(const EST99WBetrBeschr& other);
    // A new, unstored area in the left operand's database holding the three differences.
    EST99WBetrBeschr operator-(const EST99WBetrBeschr& other);

    int m_Flaeche_qm = 0;
    int m_Flaeche_a = 0;
    int m_Flaeche_ha = 0;

private:
    EST99WBetrBeschr(PtBase* db, int ha, int a, int qm);
};
