# The program in German and in English, chosen by the environment it starts in.
tessavue_add_test(tst_language SOURCES tst_language.cpp
    LIBS tessavue_app)
# Every text the sources mark for translation has a finished German translation.
tessavue_add_translation_check()
