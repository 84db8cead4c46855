/*
 * Builds the notice window: the constructor gives it its title and fills Memo1 with a fixed text,
 * with nothing read from disk or computed.
 */
#include "tools/february_1989_notice.h"

namespace quorvel {

// The context has no name because this window takes nothing from it. The two empty strings that
// open the list put blank lines above the text.
February1989Notice::February1989Notice(WindowContext&) : WindowOf("Fevereiro de 1989") {
    // Several lines end with a blank: the notice is shown exactly as written.
    Memo1.lines = {
        "",
        "",
        "ATENÇÃO: Em 16 de janeiro de 1989 ocorreu a conversão do Cruzado para ",
        "Cruzado Novo . Alguns extratos bancários, informam os valores de janeiro em ",
        "Cruzado (Cz$) e em fevereiro, em Cruzado Novo (NCz$), com o corte de ",
        "3 zeros. Outros extratos exibem em fevereiro os valores AINDA em Cruzados. ",
        "E outros exibem tanto para janeiro como para fevereiro o valor em Cruzado Novo. ",
        "Certifique-se dos valores, uma das maneiras é tendo em mãos o extrato de ",
        "Dezembro de 1988 para comparação de valores.",
        "Só têm direito a correção contas com aniversário até 15.",
        "É aconselhavel que se junte ao processo o extrato com o saldo anterior e ",
        "posterior ao expurgo.",
    };
}

} // namespace quorvel
