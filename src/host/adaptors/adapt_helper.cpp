/*
 * Looks up a forwarded method by name and parameter count, and keeps it in the adaptor's own table
 * so that later calls skip the search.
 */
#include "host/adaptors/adapt_helper.h"

using namespace engine;

ScriptMethod AdaptHelper::GetMethod(const ScriptType& type, AdaptMethod& m) {
  if (!m.Method) m.Method = type.FindMethod(m.Name, m.ParamCount);
  if (m.Method) return m.Method;
  throw Error("can't find the method: {0}.{1}:{2}, paramCount={3}", type.fullName(), m.Name,
              type.HostBaseName(), m.ParamCount);
}

ScriptMethod MyAdaptor::Forwarded(std::size_t index) {
  // Filled on first use, because a constructor of this base could not reach the derived class's
  // override.
  if (_methods.empty()) _methods = GetAdaptMethods();
  return AdaptHelper::GetMethod(_instance.type(), _methods.at(index));
}
