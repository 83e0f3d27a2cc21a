// Trace lines from a second source file, for the tracer's file-change and column rules.
#include "tarvo/puzzle/utils/Tracer.h"

namespace tracer_test {

int traceFromAnotherFile() {
    tarvo::puzzle::Tracer::out("from", "helper");
    return __LINE__ - 1;
}

int aMethodWhoseNameIsLongEnoughToPushTheMessageColumn() {
    tarvo::puzzle::Tracer::out("wide");
    return __LINE__ - 1;
}

}  // namespace tracer_test
