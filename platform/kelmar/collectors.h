/*
 * Two collectors, each holding an exchange whose back pointer is set to the collector, so code
 * given only the exchange can reach the collector. MapQuery gathers a sort member, equality
 * conditions and named typed values. DExMapImport ties a map to a list of members with their
 * addresses and types. Copying is deleted for both, since a copy's exchange would still point at
 * the source.
 */
#pragma once
// Collectors that embed an exchange: queries and import descriptions.
#include "kelmar/exchange.h"
#include "ptdb/ptdate.h"
#include "ptdb/pttypes.h"

#include <variant>
#include <vector>

class FormularMapBase;
class FormularDimensionMapBase;
class SteuerErklAlternativeMapBase;
class ProjektVjMapBase;
class MapBase;

class MapQuery {
public:
    enum ValueKind { Betrag, Prozent, Text, Date, Int, Long };
    struct Value {
        PtString m_Name;
        // Betrag and Prozent both hold the double alternative; only this kind tells them apart.
        ValueKind m_Kind = Betrag;
        std::variant<double, PtString, PtDate, int, long> m_Value;
    };

    MapQuery();
    MapQuery(const MapQuery&) = delete;
    MapQuery& operator=(const MapQuery&) = delete;

    void SortBy(const PtString& member, PtSortOp op);
    void SetEQ(const PtString& member, int value);

    void SetValueBetrag(const PtString& name, double v);
    void SetValueProzent(const PtString& name, double v);
    void SetValue(const PtString& name, const PtString& v);
    void SetValue(const PtString& name, const PtDate& v);
    void SetValue(const PtString& name, int v);
    void SetValue(const PtString& name, long v);

    // Returns the first value of that name, because the setters append rather than replace; the
    // pointer is void after a later setter or ClearValues.
    const Value* Find(const PtString& name) const;
    const std::vector<Value>& Values() const { return m_Values; }
    void ClearValues() { m_Values.clear(); }

    StDataExchange m_Exchange;
    unsigned short m_State = 0;
    PtString m_SortMember;
    PtSortOp m_SortOp = SortAscending;
    std::vector<std::pair<PtString, int>> m_EQ;

private:
    std::vector<Value> m_Values;
};

class DExMapImport {
public:
    struct Member {
        PtString m_Name;
        void* m_pAddress = nullptr;
        FeldTyp m_Typ = FeldTypBetrag;
    };

    explicit DExMapImport(FormularMapBase* map);
    explicit DExMapImport(FormularDimensionMapBase* map);
    explicit DExMapImport(SteuerErklAlternativeMapBase* map);
    explicit DExMapImport(ProjektVjMapBase* map);
    DExMapImport(const DExMapImport&) = delete;
    DExMapImport& operator=(const DExMapImport&) = delete;

    int AddMember(const PtString& name, void* address, FeldTyp typ);

    StDataExchange m_Exchange;
    MapBase* m_pMap = nullptr;
    std::vector<Member> m_Members;

private:
    void Attach();
};
