# The ad networks' identifiers, the remote advertising configuration's address and the community
# links, supplied with the build. An empty address or link is left out of the game.
set(KESTRUM_AD_BANNER_UNIT "kestrum-banner" CACHE STRING "Network 1's banner ad unit")
set(KESTRUM_AD_REWARDED_UNIT "kestrum-rewarded-video" CACHE STRING "Network 1's rewarded-video ad unit")
set(KESTRUM_AD_INTERSTITIAL_UNIT "kestrum-interstitial" CACHE STRING "Network 1's interstitial ad unit")
set(KESTRUM_AD_INTERSTITIAL_PLACEMENT "interstitial-video" CACHE STRING "Network 2's interstitial placement")
set(KESTRUM_AD_REWARDED_PLACEMENT "rewarded-video" CACHE STRING "Network 2's rewarded-video placement")
set(KESTRUM_AD_CONFIG_URL "" CACHE STRING "Address of the remote advertising configuration; empty: none is fetched")
set(KESTRUM_STORE_PAGE_URL "" CACHE STRING "The game's store page, where players rate it; empty: hidden")
set(KESTRUM_FEEDBACK_EMAIL "" CACHE STRING "Recipient of the feedback mail; empty: the community entry is hidden")
set(KESTRUM_MAKERS_PAGE_URL "" CACHE STRING "The makers' web page; empty: hidden")

# The values are written into C++ string literals: refuse what would end or bend the literal.
foreach(_setting KESTRUM_AD_BANNER_UNIT KESTRUM_AD_REWARDED_UNIT KESTRUM_AD_INTERSTITIAL_UNIT
                 KESTRUM_AD_INTERSTITIAL_PLACEMENT KESTRUM_AD_REWARDED_PLACEMENT KESTRUM_AD_CONFIG_URL
                 KESTRUM_STORE_PAGE_URL KESTRUM_FEEDBACK_EMAIL KESTRUM_MAKERS_PAGE_URL)
  if("${${_setting}}" MATCHES "[\"\\\\\n\r\t]")
    message(FATAL_ERROR "${_setting} must not hold quotes, backslashes or control characters")
  endif()
endforeach()
foreach(_setting KESTRUM_AD_CONFIG_URL KESTRUM_STORE_PAGE_URL KESTRUM_MAKERS_PAGE_URL)
  if(NOT "${${_setting}}" STREQUAL "" AND NOT "${${_setting}}" MATCHES "^https?://")
    message(FATAL_ERROR "${_setting} must be an http:// or https:// address")
  endif()
endforeach()

# The recipient stands before "?subject=" in the mail address: it may not start a query of its own.
if("${KESTRUM_FEEDBACK_EMAIL}" MATCHES "[?&# ]")
  message(FATAL_ERROR "KESTRUM_FEEDBACK_EMAIL must be a plain e-mail address")
endif()

configure_file(cmake/ShellSettings.h.in "${KESTRUM_GENERATED_DIR}/kestrum/ShellSettings.h" @ONLY)
