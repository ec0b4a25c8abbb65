// The page routine behind each plan entry: the schematic and the sheets.
#include "print/logic/printjob.h"
#include "print/logic/schematic_page.h"
#include "print/logic/sheet_pages.h"

namespace tw {

TPageRoutines ProgramPageRoutines()
{
    TPageRoutines r;
    r.DOPRINTSCEMA = DOPRINTSCEMA;
    r.DOPRINTDATA11 = DOPRINTDATA11;
    r.DOPRINTSINGLE = DOPRINTSINGLE;
    r.DOPRINTSINGLEZLONLY = DOPRINTSINGLEZLONLY;
    r.DOPRINTSINGLEZLONLYWINTER = DOPRINTSINGLEZLONLYWINTER;
    return r;
}

}  // namespace tw
