/*
 * Declares dynamic multicast delegate classes, one macro for each parameter count from zero to
 * four, all expanding to a class derived from TDynamicMulticastDelegate with the parameter types
 * as template arguments.
 */
#pragma once

#include "UObject/ScriptDelegates.h"

// A signature's reflected name is its name without the F, then "__DelegateSignature".
#define PELLMAR_DYNAMIC_MULTICAST_DELEGATE_CLASS(DelegateName, ...) \
	class DelegateName : public TDynamicMulticastDelegate<__VA_ARGS__> \
	{ \
	public: \
		static constexpr const TCHAR* SignatureFunctionName() { return &(#DelegateName "__DelegateSignature")[1]; } \
	}

#define DECLARE_DYNAMIC_MULTICAST_DELEGATE(DelegateName) PELLMAR_DYNAMIC_MULTICAST_DELEGATE_CLASS(DelegateName)
// N1 is dropped in the expansion; only the type reaches the class. A type with a bare comma, such
// as TMap<A, B>, would be split into two macro arguments.
#define DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(DelegateName, T1, N1) \
	PELLMAR_DYNAMIC_MULTICAST_DELEGATE_CLASS(DelegateName, T1)
#define DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(DelegateName, T1, N1, T2, N2) \
	PELLMAR_DYNAMIC_MULTICAST_DELEGATE_CLASS(DelegateName, T1, T2)
#define DECLARE_DYNAMIC_MULTICAST_DELEGATE_ThreeParams(DelegateName, T1, N1, T2, N2, T3, N3) \
	PELLMAR_DYNAMIC_MULTICAST_DELEGATE_CLASS(DelegateName, T1, T2, T3)
#define DECLARE_DYNAMIC_MULTICAST_DELEGATE_FourParams(DelegateName, T1, N1, T2, N2, T3, N3, T4, N4) \
	PELLMAR_DYNAMIC_MULTICAST_DELEGATE_CLASS(DelegateName, T1, T2, T3, T4)
