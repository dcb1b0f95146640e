#pragma once
// A whole return of a married couple with two children, as a host keeps it: the master
// data, the return variant, ESt 1 A, Anlage N of the taxpayer, Anlage N-Gre of the spouse,
// one Anlage V and one Anlage KSO. Each form is its own record under a root name of its
// own; the host knows from the name which map class to construct on it.
//
// Shared by the whole-return example host and the benchmark.
#include "base/EST99StErklAlternative.h"
#include "base/EST99Stamm.h"
#include "forms/employment/EST99N.h"
#include "forms/employment/EST99NGre.h"
#include "forms/income/EST99KSO.h"
#include "forms/main/EST991A.h"
#include "forms/property/EST99V.h"

#include <memory>
#include <string>
#include <vector>

namespace whole_return {

// Root names, one per form record.
inline constexpr const char* kRootStamm = "stamm";
inline constexpr const char* kRootVariant = "return";
inline constexpr const char* kRoot1A = "est1a";
inline constexpr const char* kRootNStpfl = "anlage-n.stpfl";
inline constexpr const char* kRootNGreEheg = "anlage-n-gre.eheg";
inline constexpr const char* kRootV1 = "anlage-v.1";
inline constexpr const char* kRootKSO1 = "anlage-kso.1";

// The host's own codes for whose Anlage N or N-Gre a form is; the module stores them only.
inline constexpr int kStpfl = 1;
inline constexpr int kEhegatte = 2;

// The maps of one return. Destroy it before the database that holds its records.
struct Return {
    std::unique_ptr<EST99Stamm> stamm;
    std::unique_ptr<EST99StErklAlternative> variant;
    std::unique_ptr<EST991A> est1a;
    std::unique_ptr<EST99N> nStpfl;
    std::unique_ptr<EST99NGre> nGreEheg;
    std::unique_ptr<EST99V> v;
    std::unique_ptr<EST99KSO> kso;

    // New records for every form in db, filled with the sample return.
    bool Create(PtBase& db, std::string& error);
    // Maps every form on its root; false with a message when one is missing.
    bool Map(PtBase& db, std::string& error);
    // Loads the elements of every set, down to the assets' year records.
    void LoadAll();
    // Every calculation of the forms, in the order their results build on each other.
    void Calculate();
    // Store(1, 0) of every form; 0, or the first store's non-zero result.
    int Store();
    // Names every form's record as its root.
    void NameRoots(PtBase& db);

    // The children in set order (their maps belong to the variant's set).
    std::vector<EST99Kind*> Children();
};

// The sub-object that `member` names on `map`, made when create is set and it is missing.
template <class Sub>
Sub* SubObject(MapBase& map, const char* member, bool create) {
    SteuParamsGetSubObject request;
    request.m_MemberName = member;
    request.m_bCreate = create ? 1 : 0;
    map.AnswerRequest(request);
    return dynamic_cast<Sub*>(request.m_pResult);
}

// A new element appended to a set; the set owns its map.
template <class Element, class Set>
Element* NewElement(Set& set) {
    FormularDimensionMapBase* out = nullptr;
    if (set.CreateNewElement(out, true, false) != 0) return nullptr;
    return dynamic_cast<Element*>(out);
}

// The elements of a set in set order.
template <class Element, class Set>
std::vector<Element*> Elements(Set& set) {
    std::vector<Element*> out;
    const long n = set.GetNum();
    for (long i = 0; i < n; ++i) {
        FormularDimensionMapBase* e = nullptr;
        if (set.baseGet(e, i, SeekAbsolute) != 0) break;
        if (auto* element = dynamic_cast<Element*>(e)) out.push_back(element);
        set.baseUnget(e);
    }
    return out;
}

PtDate D(int day, int month, int year);

}  // namespace whole_return
