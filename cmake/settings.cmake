# What a publisher fills in, with -DNAME=VALUE. The defaults have the right form and belong to nobody.
function(build_setting name default meaning)
  set(WHISK_${name} "${default}" CACHE STRING "${meaning}")
endfunction()

build_setting(ACTIVITY_CLASS "com/example/whisk/HostActivity" "The activity's class path")
build_setting(FEEDBACK_CLASS "com/example/whisk/Feedback" "The path of the class that declares endGame")

build_setting(AD_APP "ca-app-pub-0000000000000000~0000000000" "The first ad network's application identifier")
build_setting(AD_UNIT_1 "ca-app-pub-0000000000000000/0000000000" "The first ad network's first ad unit")
build_setting(AD_UNIT_2 "ca-app-pub-0000000000000000/0000000000" "The first ad network's second ad unit")
build_setting(AD_UNIT_3 "ca-app-pub-0000000000000000/0000000000" "The first ad network's third ad unit")
build_setting(SECOND_AD_APP "000000000000000000000000" "The second ad network's application identifier")
build_setting(SECOND_AD_SIGNATURE "0000000000000000000000000000000000000000" "The second ad network's signature")

build_setting(LINK_DEVELOPER "https://example.com/store/developer" "The developer's store page")
build_setting(LINK_THIS_GAME "https://example.com/store/whisk-and-nibble" "This game's store page")
build_setting(LINK_PROMOTED_1 "https://example.com/store/promoted-1" "The store page behind the first house banner")
build_setting(LINK_PROMOTED_2 "https://example.com/store/promoted-2" "The store page behind the second house banner")
build_setting(LINK_PROMOTED_3 "https://example.com/store/promoted-3" "The store page behind the third house banner")
build_setting(LINK_SOCIAL_1 "https://example.com/social-1" "The first social page")
build_setting(LINK_SOCIAL_2 "https://example.com/social-2" "The second social page")
build_setting(LINK_VIDEOS "https://example.com/videos" "The video channel")
build_setting(LINK_PRIVACY "https://example.com/privacy" "The privacy page")

# The classes as JNI spells them in the names of native functions.
foreach(class ACTIVITY FEEDBACK)
  string(REPLACE "_" "_1" escaped "${WHISK_${class}_CLASS}")
  string(REPLACE "$" "_00024" escaped "${escaped}")
  string(REPLACE "/" "_" WHISK_${class}_SYMBOL "${escaped}")
endforeach()
